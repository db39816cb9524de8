#include "print/cups_submission.h"

#include "shared_library.h"

#include <cups/cups.h>

#include <cctype>
#include <memory>

namespace orthavel {

namespace {

// libcups is loaded with the first File > Print, not with the program.
struct Cups {
    static constexpr const char* kLibrary = "libcups.so.2";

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

struct DestFree {
    void operator()(cups_dest_t* dest) const { lazyApi<Cups>()->FreeDests(1, dest); }
};

bool mentions(std::string text, const std::string& word)
{
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text.find(word) != std::string::npos;
}

PaperSize paperOf(const Cups& cups, const cups_dest_t* dest)
{
    const char* media = cups.GetOption("media", dest->num_options, dest->options);
    const std::string name = media != nullptr ? media : "";
    if (mentions(name, "letter")) {
        return PaperSize::Letter;
    }
    if (mentions(name, "legal")) {
        return PaperSize::Legal;
    }
    return PaperSize::A4;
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

PrintResult failed(PrintFailure failure)
{
    return {failure, {}};
}

} // namespace

PrintResult submitToDefaultPrinter(const std::string& title,
                                   const std::function<std::string(PaperSize)>& render)
{
    const Cups* cups = lazyApi<Cups>();
    if (cups == nullptr) {
        return failed(PrintFailure::NoLibrary);
    }
    const std::unique_ptr<cups_dest_t, DestFree> dest(
        cups->GetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    if (!dest) {
        return failed(reachable(*cups) ? PrintFailure::NoDefaultPrinter
                                       : PrintFailure::Unreachable);
    }
    const std::string pdf = render(paperOf(*cups, dest.get()));
    if (pdf.empty()) {
        return failed(PrintFailure::PageNotPrepared);
    }
    auto refused = [cups] {
        if (!reachable(*cups)) {
            return failed(PrintFailure::Unreachable);
        }
        const char* said = cups->LastErrorString();
        return PrintResult{PrintFailure::Refused, said != nullptr ? said : ""};
    };
    const std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> info(
        cups->CopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()), cups->FreeDestInfo);
    if (!info) {
        return refused();
    }
    // The page goes to the job as a stream: created, started, written, finished, each
    // step checked, and nothing written to disk on the way.
    int id = 0;
    if (cups->CreateDestJob(CUPS_HTTP_DEFAULT, dest.get(), info.get(), &id, title.c_str(),
                            dest->num_options, dest->options) != IPP_STATUS_OK ||
        id <= 0) {
        return refused();
    }
    if (cups->StartDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get(), id, "page.pdf",
                                CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE ||
        cups->WriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE) {
        const PrintResult result = refused();
        cups->CancelDestJob(CUPS_HTTP_DEFAULT, dest.get(), id);
        return result;
    }
    if (cups->FinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get()) != IPP_STATUS_OK) {
        return refused();
    }
    return {};
}

} // namespace orthavel
