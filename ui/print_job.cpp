/*
 * Turns a window into a one-page PDF in memory and streams it to the default CUPS destination.
 * print() looks up the destination, takes the paper size from its options and has renderPdf()
 * choose the orientation and call paintPage(); only then does it create, start, write and finish a
 * job, in that order. A failed step leaves early with a PrintOutcome whose reason is text for the
 * user. The libcups calls go through the function table from lazyApi<Cups>(), which print() checks
 * for null before the helpers use it.
 */
#include "print_job.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include "shared_library.h"

#include <cups/cups.h>

#include <algorithm>
#include <memory>

namespace orthavel {

namespace {

// Used for both the PDF writer and the orientation arithmetic in renderPdf(), so the two work in
// the same dots: a 12 mm margin is about 283 of them.
constexpr int kDotsPerInch = 600;

// libcups is loaded with the first File > Print, not with the program.
struct Cups {
    static constexpr const char* kLibrary = "libcups.so.2";

    // decltype takes each pointer's type from the CUPS header without referring to the function
    // itself, so the program needs no link to libcups.
    decltype(&cupsGetNamedDest) GetNamedDest = nullptr;
    decltype(&cupsFreeDests) FreeDests = nullptr;
    decltype(&cupsGetOption) GetOption = nullptr;
    decltype(&cupsCopyDestInfo) CopyDestInfo = nullptr;
    decltype(&cupsFreeDestInfo) FreeDestInfo = nullptr;
    decltype(&cupsCreateDestJob) CreateDestJob = nullptr;
    decltype(&cupsStartDestDocument) StartDestDocument = nullptr;
    decltype(&cupsWriteRequestData) WriteRequestData = nullptr;
    decltype(&cupsFinishDestDocument) FinishDestDocument = nullptr;
    decltype(&cupsCancelDestJob) CancelDestJob = nullptr;
    decltype(&cupsLastErrorString) LastErrorString = nullptr;
    decltype(&cupsServer) Server = nullptr;
    decltype(&ippPort) Port = nullptr;
    decltype(&cupsEncryption) Encryption = nullptr;
    decltype(&httpConnect2) Connect = nullptr;
    decltype(&httpClose) Close = nullptr;

    // True only when every name was found; the chain stops at the first that is missing. A pointer
    // added above needs its line here too, or it stays null.
    bool bind(const SharedLibrary& library)
    {
        return library.bind(GetNamedDest, "cupsGetNamedDest") &&
               library.bind(FreeDests, "cupsFreeDests") &&
               library.bind(GetOption, "cupsGetOption") &&
               library.bind(CopyDestInfo, "cupsCopyDestInfo") &&
               library.bind(FreeDestInfo, "cupsFreeDestInfo") &&
               library.bind(CreateDestJob, "cupsCreateDestJob") &&
               library.bind(StartDestDocument, "cupsStartDestDocument") &&
               library.bind(WriteRequestData, "cupsWriteRequestData") &&
               library.bind(FinishDestDocument, "cupsFinishDestDocument") &&
               library.bind(CancelDestJob, "cupsCancelDestJob") &&
               library.bind(LastErrorString, "cupsLastErrorString") &&
               library.bind(Server, "cupsServer") && library.bind(Port, "ippPort") &&
               library.bind(Encryption, "cupsEncryption") &&
               library.bind(Connect, "httpConnect2") && library.bind(Close, "httpClose");
    }
};

// cupsFreeDests takes a count and an array, so a single destination is freed as an array of one.
// unique_ptr skips the deleter for null, so the table is used here only after it has already
// delivered a destination.
struct DestFree {
    void operator()(cups_dest_t* dest) const { lazyApi<Cups>()->FreeDests(1, dest); }
};

// Matches part of the media name in lower case: "na_letter_8.5x11in" gives Letter, while
// "iso_a4_210x297mm", or no media option at all, falls through to A4.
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

namespace {

// The header's font: the window's own, at its size on paper.
QFont headerFont(const QWidget* window)
{
    // A main window's central widget can carry a font of its own, which is preferred when there is
    // one. paintPage() and renderPdf() both measure with this font, so their header heights agree.
    const auto* main = qobject_cast<const QMainWindow*>(window);
    return main != nullptr && main->centralWidget() != nullptr ? main->centralWidget()->font()
                                                               : window->font();
}

// How large the window comes out in a printable area of `room` (device units) under a
// header `headerHeight` tall.
qreal fitScale(const QSizeF& room, qreal headerHeight, const QSize& window)
{
    // The smaller ratio wins, so neither side overflows. Room 1000 x 800, header 100, window 500 x
    // 400: min(2, 700 / 400) = 1.75, an image of 875 x 700. The window's sides must not be zero.
    return std::min(room.width() / window.width(),
                    (room.height() - headerHeight) / window.height());
}

// Takes the focus off the window's controls for as long as it lives, and gives it back.
class NoFocusWhilePrinting {
public:
    // focusWidget() is null when no control has the focus; construction and destruction then
    // change nothing.
    explicit NoFocusWhilePrinting(QWidget* window) : m_focus(window->focusWidget())
    {
        if (m_focus != nullptr) {
            m_focus->clearFocus();
        }
    }
    ~NoFocusWhilePrinting()
    {
        if (m_focus != nullptr) {
            // With this reason a line edit does not select all its text, as it would if the focus
            // had come by Tab.
            m_focus->setFocus(Qt::OtherFocusReason);
        }
    }
    // A copy would give the focus back a second time, and possibly too early.
    NoFocusWhilePrinting(const NoFocusWhilePrinting&) = delete;
    NoFocusWhilePrinting& operator=(const NoFocusWhilePrinting&) = delete;

private:
    QWidget* m_focus;
};

} // namespace

// Expects a window with non-zero sides, which renderPdf() checks beforehand. save() and restore()
// bracket the work, so the caller gets its font, pen and transform back.
void paintPage(QPainter& painter, QWidget* window, const QString& header)
{
    const QRect page = painter.viewport();
    painter.save();
    painter.setFont(headerFont(window));
    // Fonts are in points: on a printer's painter they come out at their size on paper.
    const QFontMetricsF metrics(painter.font(), painter.device());
    // One line for the text and one as the gap below. scaleFor in renderPdf() uses the same
    // factor; if they differed, the orientation would be chosen for another room than the one
    // drawn in.
    const qreal headerHeight = metrics.height() * 2;
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, page.width(), metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                     header);
    const qreal scale = fitScale(page.size(), headerHeight, window->size());
    // Translating before scaling keeps the offset in device units. With a page 1000 wide, a window
    // 500 wide and scale 1.75, the left edge lands at (1000 - 875) / 2 = 62.5.
    painter.translate((page.width() - window->width() * scale) / 2, headerHeight);
    painter.scale(scale, scale);
    {
        // No text cursor and no focus frame on paper; the focus comes back after.
        const NoFocusWhilePrinting noFocus(window);
        // The empty region stands for the whole widget.
        window->render(&painter, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.restore();
}

QByteArray renderPdf(QWidget* window, const QString& header, const QPageSize& pageSize)
{
    // fitScale() divides by both sides.
    if (window == nullptr || window->width() <= 0 || window->height() <= 0) {
        return {};
    }
    QByteArray pdf;
    // Declaration order matters: the painter draws on the writer, which writes to the buffer,
    // which fills `pdf`. They are destroyed in reverse, also on an early return.
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Set before anything is measured, because font metrics taken on the writer are in its dots.
    writer.setResolution(kDotsPerInch);
    writer.setCreator(QStringLiteral("Orthavel"));
    const QMarginsF margins(12, 12, 12, 12);
    // Landscape where the window comes out larger: compare the two fits.
    auto scaleFor = [&](QPageLayout::Orientation orientation) {
        const QPageLayout layout(pageSize, orientation, margins, QPageLayout::Millimeter);
        const QRect room = layout.paintRectPixels(kDotsPerInch);
        const qreal headerHeight = QFontMetricsF(headerFont(window), &writer).height() * 2;
        return fitScale(room.size(), headerHeight, window->size());
    };
    // For an 800 x 600 window on A4, before the header is taken off, portrait gives about 5.5 and
    // landscape about 7.3, so the page is turned. A tie stays portrait.
    const auto orientation = scaleFor(QPageLayout::Landscape) > scaleFor(QPageLayout::Portrait)
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait;
    // Has to precede begin() to apply to the first page.
    writer.setPageLayout(QPageLayout(pageSize, orientation, margins, QPageLayout::Millimeter));

    QPainter painter;
    if (!painter.begin(&writer)) {
        return {};
    }
    paintPage(painter, window, header);
    // Ending the painter writes the closing part of the PDF, so `pdf` is complete only after this
    // succeeds.
    if (!painter.end()) {
        return {};
    }
    return pdf;
}

namespace {

PrintOutcome notPrinted(const QString& reason)
{
    return {false, reason};
}

// What the print service said about the last request, for a person to read.
QString serviceAnswer(const Cups& cups)
{
    // The text belongs to libcups and a later request may replace it, so it is copied at once.
    const char* said = cups.LastErrorString();
    return said != nullptr && *said != '\0' ? QString::fromUtf8(said)
                                            : CupsPrinter::tr("no reason given");
}

// libcups answers "no default destination" alike whether the service has no printer or
// cannot be reached at all; a connection of our own tells the two apart.
bool reachable(const Cups& cups)
{
    // Bounds the wait; only failure paths call this, so a successful print never pays for it.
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

PrintOutcome CupsPrinter::print(QWidget* window, const PrintJob& job)
{
    const Cups* cups = lazyApi<Cups>();
    if (cups == nullptr) {
        return notPrinted(tr("The print service's library (libcups) is not installed."));
    }
    // Null for both name and instance asks for the user's default destination.
    const std::unique_ptr<cups_dest_t, DestFree> dest(
        cups->GetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    if (!dest) {
        return notPrinted(reachable(*cups) ? tr("No default printer is set up.")
                                           : tr("The print service cannot be reached."));
    }
    // Rendered before a job exists, so a page that fails leaves nothing in the queue.
    const QByteArray pdf = renderPdf(window, job.header, pageSizeFor(dest.get()));
    if (pdf.isEmpty()) {
        return notPrinted(tr("The page could not be prepared."));
    }
    auto refused = [cups] {
        return notPrinted(reachable(*cups)
                              ? tr("The print service answered: %1").arg(serviceAnswer(*cups))
                              : tr("The print service cannot be reached."));
    };
    const std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> info(
        cups->CopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()), cups->FreeDestInfo);
    if (!info) {
        return refused();
    }
    // The page goes to the job as a stream: created, started, written, finished, each
    // step checked, and nothing written to disk on the way.
    const QByteArray title = job.title.toUtf8();
    int id = 0;
    // The options passed are those the paper size was read from. Job numbers are positive, so an
    // id still at 0 counts as a refusal even with a good status.
    if (cups->CreateDestJob(CUPS_HTTP_DEFAULT, dest.get(), info.get(), &id, title.constData(),
                            dest->num_options, dest->options) != IPP_STATUS_OK ||
        id <= 0) {
        return refused();
    }
    // HTTP_STATUS_CONTINUE means the service is ready for more data. The final 1 marks this as the
    // job's last document.
    if (cups->StartDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get(), id, "page.pdf",
                                CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE ||
        cups->WriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(),
                               static_cast<std::size_t>(pdf.size())) != HTTP_STATUS_CONTINUE) {
        // The reason is taken before cancelling, since the cancel request would replace the
        // service's last answer.
        const PrintOutcome outcome = refused();
        cups->CancelDestJob(CUPS_HTTP_DEFAULT, dest.get(), id);
        return outcome;
    }
    // Ends the stream and reads the service's verdict; success means the job was accepted, not
    // that paper has come out.
    if (cups->FinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get()) != IPP_STATUS_OK) {
        return refused();
    }
    return {true, {}};
}

} // namespace orthavel
