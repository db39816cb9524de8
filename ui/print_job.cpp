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
    decltype(&cupsGetNamedDest) GetNamedDest = nullptr;
    decltype(&cupsFreeDests) FreeDests = nullptr;
    decltype(&cupsGetOption) GetOption = nullptr;
    decltype(&cupsPrintFile2) PrintFile2 = nullptr;

    // Null when libcups is not installed: nothing can be printed then.
    static const Cups* get()
    {
        static SharedLibrary library("libcups.so.2");
        static const Cups* const api = []() -> const Cups* {
            if (!library.load()) {
                return nullptr;
            }
            static Cups cups;
            const bool complete = library.bind(cups.GetNamedDest, "cupsGetNamedDest") &&
                                  library.bind(cups.FreeDests, "cupsFreeDests") &&
                                  library.bind(cups.GetOption, "cupsGetOption") &&
                                  library.bind(cups.PrintFile2, "cupsPrintFile2");
            return complete ? &cups : nullptr;
        }();
        return api;
    }
};

struct DestFree {
    void operator()(cups_dest_t* dest) const { Cups::get()->FreeDests(1, dest); }
};

QPageSize pageSizeFor(const cups_dest_t* dest)
{
    const char* media = Cups::get()->GetOption("media", dest->num_options, dest->options);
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
    const Cups* cups = Cups::get();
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
