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

    bool bind(const SharedLibrary& library)
    {
        return library.bind(GetNamedDest, "cupsGetNamedDest") &&
               library.bind(FreeDests, "cupsFreeDests") &&
               library.bind(GetOption, "cupsGetOption") &&
               library.bind(PrintFile2, "cupsPrintFile2");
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

bool CupsPrinter::print(QWidget* window, const QString& jobTitle)
{
    const Cups* cups = lazyApi<Cups>();
    if (cups == nullptr) {
        return false;
    }
    const std::unique_ptr<cups_dest_t, DestFree> dest(
        cups->GetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    if (!dest) {
        return false;
    }
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/orthavel-print-XXXXXX"));
    if (!folder.isValid()) {
        return false;
    }
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    if (!renderToPdf(window, pdf, pageSizeFor(dest.get()))) {
        return false;
    }
    const QByteArray file = QFile::encodeName(pdf);
    const QByteArray title = jobTitle.toUtf8();
    // The document is sent whole before this returns, so the folder may go after it.
    const int job = cups->PrintFile2(CUPS_HTTP_DEFAULT, dest->name, file.constData(),
                                     title.constData(), dest->num_options, dest->options);
    return job > 0;
}

} // namespace orthavel
