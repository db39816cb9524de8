#include "print_job.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QWidget>

#include "shared_library.h"

#include <cups/cups.h>

#include <memory>

namespace orthavel {

namespace {

constexpr int kDotsPerInch = 600;

// libcups is loaded with the first File > Print, not with the program.
struct Cups {
    static constexpr const char* kLibrary = "libcups.so.2";

    decltype(&cupsGetNamedDest) GetNamedDest = nullptr;
    decltype(&cupsFreeDests) FreeDests = nullptr;
    decltype(&cupsGetOption) GetOption = nullptr;
    decltype(&cupsPrintFile2) PrintFile2 = nullptr;
    decltype(&cupsLastErrorString) LastErrorString = nullptr;
    decltype(&cupsServer) Server = nullptr;
    decltype(&ippPort) Port = nullptr;
    decltype(&cupsEncryption) Encryption = nullptr;
    decltype(&httpConnect2) Connect = nullptr;
    decltype(&httpClose) Close = nullptr;

    bool bind(const SharedLibrary& library)
    {
        return library.bind(GetNamedDest, "cupsGetNamedDest") &&
               library.bind(FreeDests, "cupsFreeDests") &&
               library.bind(GetOption, "cupsGetOption") &&
               library.bind(PrintFile2, "cupsPrintFile2") &&
               library.bind(LastErrorString, "cupsLastErrorString") &&
               library.bind(Server, "cupsServer") && library.bind(Port, "ippPort") &&
               library.bind(Encryption, "cupsEncryption") &&
               library.bind(Connect, "httpConnect2") && library.bind(Close, "httpClose");
    }
};

struct DestFree {
    void operator()(cups_dest_t* dest) const { lazyApi<Cups>()->FreeDests(1, dest); }
};

QPageSize pageSizeFor(const cups_dest_t* dest)
{
    const char* media = lazyApi<Cups>()->GetOption("media", dest->num_options, dest->options);
    const QString name = QString::fromUtf8(media ? media : "").toLower();
    if (name.contains(QLatin1String("letter"))) {
        return QPageSize(QPageSize::Letter);
    }
    if (name.contains(QLatin1String("legal"))) {
        return QPageSize(QPageSize::Legal);
    }
    return QPageSize(QPageSize::A4);
}

} // namespace

bool renderToPdf(QWidget* window, const QString& pdfPath, const QPageSize& pageSize)
{
    if (window == nullptr || window->width() <= 0 || window->height() <= 0) {
        return false;
    }
    QPdfWriter writer(pdfPath);
    writer.setResolution(kDotsPerInch);
    writer.setPageSize(pageSize);
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    writer.setCreator(QStringLiteral("Orthavel"));

    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    const QRect page = painter.viewport();
    const qreal scale = std::min(static_cast<qreal>(page.width()) / window->width(),
                                 static_cast<qreal>(page.height()) / window->height());
    painter.translate((page.width() - window->width() * scale) / 2,
                      (page.height() - window->height() * scale) / 2);
    painter.scale(scale, scale);
    window->render(&painter, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return painter.end();
}

namespace {

PrintOutcome notPrinted(const QString& reason)
{
    return {false, reason};
}

// What the print service said about the last request, for a person to read.
QString serviceAnswer(const Cups& cups)
{
    const char* said = cups.LastErrorString();
    return said != nullptr && *said != '\0' ? QString::fromUtf8(said)
                                            : CupsPrinter::tr("no reason given");
}

// libcups answers "no default destination" alike whether the service has no printer or
// cannot be reached at all; a connection of our own tells the two apart.
bool reachable(const Cups& cups)
{
    constexpr int kTimeoutMs = 3000;
    http_t* connection = cups.Connect(cups.Server(), cups.Port(), nullptr, AF_UNSPEC,
                                      cups.Encryption(), 1, kTimeoutMs, nullptr);
    if (connection == nullptr) {
        return false;
    }
    cups.Close(connection);
    return true;
}

} // namespace

PrintOutcome CupsPrinter::print(QWidget* window, const QString& jobTitle)
{
    const Cups* cups = lazyApi<Cups>();
    if (cups == nullptr) {
        return notPrinted(tr("The print service's library (libcups) is not installed."));
    }
    const std::unique_ptr<cups_dest_t, DestFree> dest(
        cups->GetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    if (!dest) {
        return notPrinted(reachable(*cups) ? tr("No default printer is set up.")
                                           : tr("The print service cannot be reached."));
    }
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/orthavel-print-XXXXXX"));
    if (!folder.isValid()) {
        return notPrinted(tr("There is no room to prepare the page."));
    }
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    if (!renderToPdf(window, pdf, pageSizeFor(dest.get()))) {
        return notPrinted(tr("The page could not be prepared."));
    }
    const QByteArray file = QFile::encodeName(pdf);
    const QByteArray title = jobTitle.toUtf8();
    // The document is sent whole before this returns, so the folder may go after it.
    const int job = cups->PrintFile2(CUPS_HTTP_DEFAULT, dest->name, file.constData(),
                                     title.constData(), dest->num_options, dest->options);
    if (job <= 0) {
        return notPrinted(reachable(*cups)
                              ? tr("The print service answered: %1").arg(serviceAnswer(*cups))
                              : tr("The print service cannot be reached."));
    }
    return {true, {}};
}

} // namespace orthavel
