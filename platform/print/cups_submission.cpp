#include "print/cups_submission.h"

#include "shared_library.h"

#include <cups/cups.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <mutex>
#include <optional>
#include <pthread.h>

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
    decltype(&cupsGetResponse) GetResponse = nullptr;
    decltype(&cupsDoRequest) DoRequest = nullptr;
    decltype(&cupsLastErrorString) LastErrorString = nullptr;
    decltype(&cupsServer) Server = nullptr;
    decltype(&ippPort) Port = nullptr;
    decltype(&cupsEncryption) Encryption = nullptr;
    decltype(&cupsUser) User = nullptr;
    decltype(&cupsSetPasswordCB2) SetPasswordCB = nullptr;
    decltype(&httpConnect2) Connect = nullptr;
    decltype(&httpClose) Close = nullptr;
    decltype(&httpSetTimeout) SetTimeout = nullptr;
    decltype(&httpSeparateURI) SeparateURI = nullptr;
    decltype(&ippNewRequest) NewRequest = nullptr;
    decltype(&ippDelete) Delete = nullptr;
    decltype(&ippAddString) AddString = nullptr;
    decltype(&ippAddStrings) AddStrings = nullptr;
    decltype(&ippAddInteger) AddInteger = nullptr;
    decltype(&ippGetStatusCode) GetStatusCode = nullptr;
    decltype(&ippFindAttribute) FindAttribute = nullptr;
    decltype(&ippGetCount) GetCount = nullptr;
    decltype(&ippGetInteger) GetInteger = nullptr;
    decltype(&ippGetString) GetString = nullptr;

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
               library.bind(GetResponse, "cupsGetResponse") &&
               library.bind(DoRequest, "cupsDoRequest") &&
               library.bind(LastErrorString, "cupsLastErrorString") &&
               library.bind(Server, "cupsServer") && library.bind(Port, "ippPort") &&
               library.bind(Encryption, "cupsEncryption") && library.bind(User, "cupsUser") &&
               library.bind(SetPasswordCB, "cupsSetPasswordCB2") &&
               library.bind(Connect, "httpConnect2") && library.bind(Close, "httpClose") &&
               library.bind(SetTimeout, "httpSetTimeout") &&
               library.bind(SeparateURI, "httpSeparateURI") &&
               library.bind(NewRequest, "ippNewRequest") && library.bind(Delete, "ippDelete") &&
               library.bind(AddString, "ippAddString") &&
               library.bind(AddStrings, "ippAddStrings") &&
               library.bind(AddInteger, "ippAddInteger") &&
               library.bind(GetStatusCode, "ippGetStatusCode") &&
               library.bind(FindAttribute, "ippFindAttribute") &&
               library.bind(GetCount, "ippGetCount") && library.bind(GetInteger, "ippGetInteger") &&
               library.bind(GetString, "ippGetString");
    }
};

using Clock = std::chrono::steady_clock;

// How often a wait on the service looks at its deadline and at the stop request.
constexpr double kPollSeconds = 0.25;
// Between two tries at cancelling a job on a service that is not there.
constexpr auto kRetryPause = std::chrono::seconds(1);

// A connection to the print service of its own: libcups's shared one waits a minute for
// every answer. Every wait on it ends at the step's deadline, or soon after a stop.
class Connection {
public:
    Connection(const Cups& cups, std::stop_token stop) : m_cups(cups), m_stop(std::move(stop)) {}
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // False when the service cannot be reached at all.
    bool open()
    {
        close();
        const int connectMs = static_cast<int>(kAnswerWait.count());
        m_http = m_cups.Connect(m_cups.Server(), m_cups.Port(), nullptr, AF_UNSPEC,
                                m_cups.Encryption(), 1, connectMs, nullptr);
        if (m_http != nullptr) {
            m_cups.SetTimeout(m_http, kPollSeconds, &Connection::keepWaiting, this);
        }
        return m_http != nullptr;
    }
    void close()
    {
        if (m_http != nullptr) {
            m_cups.Close(m_http);
            m_http = nullptr;
        }
    }
    http_t* http() const { return m_http; }

    // A step the service has kAnswerWait to answer.
    void startStep()
    {
        m_deadline = Clock::now() + kAnswerWait;
        m_gaveUp = false;
    }
    // A step that waits for as long as it takes, until a stop.
    void startPatientStep()
    {
        m_deadline = Clock::time_point::max();
        m_gaveUp = false;
    }
    // Whether the step was given up on for want of an answer (or for a stop).
    bool gaveUp() const { return m_gaveUp; }

private:
    static int keepWaiting(http_t*, void* self)
    {
        auto* connection = static_cast<Connection*>(self);
        if (connection->m_stop.stop_requested() || Clock::now() >= connection->m_deadline) {
            connection->m_gaveUp = true;
            return 0;
        }
        return 1;
    }

    const Cups& m_cups;
    std::stop_token m_stop;
    http_t* m_http = nullptr;
    Clock::time_point m_deadline = Clock::time_point::max();
    bool m_gaveUp = false;
};

// A write to a service that has gone raises SIGPIPE, which would end the program: on
// this thread, for as long as the submission lives, it only makes the write fail.
class SigPipeBlocked {
public:
    SigPipeBlocked()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &m_before);
    }
    ~SigPipeBlocked()
    {
        if (sigismember(&m_before, SIGPIPE) == 0) {
            // A SIGPIPE raised meanwhile is taken here, before it could be delivered.
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            const timespec now{};
            while (sigtimedwait(&pipe, nullptr, &now) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
    }
    SigPipeBlocked(const SigPipeBlocked&) = delete;
    SigPipeBlocked& operator=(const SigPipeBlocked&) = delete;

private:
    sigset_t m_before{};
};

// Nothing here may ask for a password on a terminal; a service that wants one refuses.
const char* noPassword(const char*, http_t*, const char*, const char*, void*)
{
    return nullptr;
}

struct DestFree {
    const Cups* cups;
    void operator()(cups_dest_t* dest) const { cups->FreeDests(1, dest); }
};
struct InfoFree {
    const Cups* cups;
    void operator()(cups_dinfo_t* info) const { cups->FreeDestInfo(info); }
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

std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : ", ") + word;
    }
    return text;
}

PrintResult failed(PrintFailure failure)
{
    return {failure, {}};
}

} // namespace

bool holdsWholeDocument(const JobState& job)
{
    switch (job.state) {
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_PROCESSING:
    case IPP_JSTATE_STOPPED: // the printer has stopped; the job waits with its document
    case IPP_JSTATE_COMPLETED:
        return true;
    case IPP_JSTATE_HELD:
        // Held back by the queue or by a hold-until setting, with its document; or held
        // because its document never came.
        return std::find(job.reasons.begin(), job.reasons.end(), "job-incoming") ==
               job.reasons.end();
    default: // canceled, aborted, or a state no service sends
        return false;
    }
}

struct PrintSubmission::Impl {
    // First, so that it goes last: the connections close with SIGPIPE still blocked.
    SigPipeBlocked sigPipe;

    Impl(const Cups* api, std::stop_token token)
        : cups(api), stop(std::move(token)), dest(nullptr, DestFree{api}),
          info(nullptr, InfoFree{api})
    {
        if (cups != nullptr) {
            connection.emplace(*cups, stop);
            cups->SetPasswordCB(noPassword, nullptr);
        }
    }

    // What a step that came to nothing means: the service refused it, with what it said
    // (`answered`), when it still answers a question on a fresh connection; else it did
    // not answer.
    PrintResult stepFailed(PrintFailure answered)
    {
        if (connection->gaveUp()) {
            return failed(PrintFailure::NoAnswer);
        }
        const char* said = cups->LastErrorString();
        const std::string answer = said != nullptr ? said : "";
        if (!answersAtAll()) {
            return failed(PrintFailure::NoAnswer);
        }
        return {answered, answered == PrintFailure::Refused ? answer : std::string()};
    }

    // Whether the service answers anything at all (a question every CUPS answers).
    bool answersAtAll()
    {
        Connection probe(*cups, stop);
        if (!probe.open()) {
            return false;
        }
        probe.startStep();
        ipp_t* response =
            cups->DoRequest(probe.http(), cups->NewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
        const bool answered = response != nullptr;
        cups->Delete(response);
        return answered;
    }

    // A request about the job: the printer, the job and who asks.
    ipp_t* jobRequest(ipp_op_t operation, int id) const
    {
        ipp_t* request = cups->NewRequest(operation);
        cups->AddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                        printerUri.c_str());
        cups->AddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
        cups->AddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                        cups->User());
        return request;
    }

    // After the document: does the service hold all of it?
    PrintResult checkJob()
    {
        static constexpr std::array<const char*, 3> kAsked = {"job-state", "job-state-reasons",
                                                              "job-state-message"};
        ipp_t* request = jobRequest(IPP_OP_GET_JOB_ATTRIBUTES, job);
        cups->AddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                         static_cast<int>(kAsked.size()), nullptr, kAsked.data());
        connection->startStep();
        ipp_t* response = cups->DoRequest(connection->http(), request, resource.c_str());
        if (response == nullptr) {
            return stepFailed(PrintFailure::Refused);
        }
        const ipp_status_t status = cups->GetStatusCode(response);
        PrintResult result;
        if (status == IPP_STATUS_ERROR_NOT_FOUND) {
            // The job came and went between the document and the question: a service
            // that keeps no history forgets a job once it has printed it.
        } else if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
            const char* said = cups->LastErrorString();
            result = {PrintFailure::Refused, said != nullptr ? said : ""};
        } else {
            JobState state;
            if (ipp_attribute_t* a = cups->FindAttribute(response, "job-state", IPP_TAG_ENUM)) {
                state.state = cups->GetInteger(a, 0);
            }
            if (ipp_attribute_t* a =
                    cups->FindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD)) {
                for (int k = 0; k < cups->GetCount(a); ++k) {
                    const char* reason = cups->GetString(a, k, nullptr);
                    state.reasons.emplace_back(reason != nullptr ? reason : "");
                }
            }
            if (!holdsWholeDocument(state)) {
                const char* message = nullptr;
                if (ipp_attribute_t* a =
                        cups->FindAttribute(response, "job-state-message", IPP_TAG_TEXT)) {
                    message = cups->GetString(a, 0, nullptr);
                }
                result = {PrintFailure::Refused,
                          message != nullptr ? message : joined(state.reasons)};
            }
        }
        cups->Delete(response);
        return result;
    }

    const Cups* cups;
    std::stop_token stop;
    std::optional<Connection> connection;
    std::unique_ptr<cups_dest_t, DestFree> dest;
    std::unique_ptr<cups_dinfo_t, InfoFree> info;
    std::string printerUri;
    std::string resource = "/";
    int job = 0;
    int halfMade = 0;
};

PrintSubmission::PrintSubmission(std::stop_token stop)
    : m(std::make_unique<Impl>(lazyApi<Cups>(), std::move(stop)))
{
}

PrintSubmission::~PrintSubmission() = default;

PrintResult PrintSubmission::findDefaultPrinter(PaperSize& paper)
{
    if (m->cups == nullptr) {
        return failed(PrintFailure::NoLibrary);
    }
    const Cups& cups = *m->cups;
    Connection& connection = *m->connection;
    if (!connection.open()) {
        return failed(PrintFailure::Unreachable);
    }
    connection.startStep();
    m->dest.reset(cups.GetNamedDest(connection.http(), nullptr, nullptr));
    if (!m->dest) {
        // libcups says "no default destination" alike whether the service said so or
        // never answered.
        return m->stepFailed(PrintFailure::NoDefaultPrinter);
    }
    connection.startStep();
    m->info.reset(cups.CopyDestInfo(connection.http(), m->dest.get()));
    if (!m->info) {
        return m->stepFailed(PrintFailure::Refused);
    }
    const char* uri =
        cups.GetOption("printer-uri-supported", m->dest->num_options, m->dest->options);
    if (uri != nullptr) {
        m->printerUri = uri;
        constexpr int kPart = 1024;
        std::array<char, kPart> scheme{}, user{}, host{}, resource{};
        int port = 0;
        if (cups.SeparateURI(HTTP_URI_CODING_ALL, uri, scheme.data(), kPart, user.data(), kPart,
                             host.data(), kPart, &port, resource.data(),
                             kPart) >= HTTP_URI_STATUS_OK) {
            m->resource = resource.data();
        }
    }
    paper = paperOf(cups, m->dest.get());
    return {};
}

PrintResult PrintSubmission::createJob(const std::string& title)
{
    if (!m->info) {
        return failed(m->cups == nullptr ? PrintFailure::NoLibrary
                                         : PrintFailure::NoDefaultPrinter);
    }
    Connection& connection = *m->connection;
    connection.startStep();
    int id = 0;
    m->cups->CreateDestJob(connection.http(), m->dest.get(), m->info.get(), &id, title.c_str(),
                           m->dest->num_options, m->dest->options);
    // A job id comes only in the service's answer that it made the job.
    if (id <= 0) {
        return m->stepFailed(PrintFailure::Refused);
    }
    m->job = id;
    return {};
}

PrintResult PrintSubmission::sendDocument(const std::string& pdf)
{
    if (m->job <= 0) {
        return failed(m->cups == nullptr ? PrintFailure::NoLibrary : PrintFailure::Refused);
    }
    const Cups& cups = *m->cups;
    Connection& connection = *m->connection;
    // The page goes as a stream: started, written, finished, and then the job is looked
    // at, each step checked.
    connection.startStep();
    http_status_t status =
        cups.StartDestDocument(connection.http(), m->dest.get(), m->info.get(), m->job, "page.pdf",
                               CUPS_FORMAT_PDF, 0, nullptr, 1);
    if (status == HTTP_STATUS_CONTINUE) {
        status = cups.WriteRequestData(connection.http(), pdf.data(), pdf.size());
    }
    // Not cupsFinishDestDocument: when no answer comes, it reports the last one that did.
    ipp_t* response = status == HTTP_STATUS_CONTINUE
                          ? cups.GetResponse(connection.http(), m->resource.c_str())
                          : nullptr;
    PrintResult result;
    if (response == nullptr) {
        result = m->stepFailed(PrintFailure::Refused);
    } else if (cups.GetStatusCode(response) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const char* said = cups.LastErrorString();
        result = {PrintFailure::Refused, said != nullptr ? said : ""};
    } else {
        result = m->checkJob();
    }
    cups.Delete(response);
    if (result.failure != PrintFailure::None) {
        // What this connection still carries is of no more use; the job is cancelled over
        // a fresh one.
        connection.close();
        m->halfMade = m->job;
    }
    return result;
}

int PrintSubmission::halfMadeJob() const
{
    return m->halfMade;
}

void PrintSubmission::cancelHalfMadeJob()
{
    std::mutex retryMutex;
    std::condition_variable_any retry;
    while (m->halfMade > 0 && !m->stop.stop_requested()) {
        Connection connection(*m->cups, m->stop);
        if (connection.open()) {
            // Sent now, even to a paused service: it finds the request waiting when it
            // goes on, before it could print the document it may have been sent.
            connection.startPatientStep();
            ipp_t* response =
                m->cups->DoRequest(connection.http(), m->jobRequest(IPP_OP_CANCEL_JOB, m->halfMade),
                                   m->resource.c_str());
            if (response != nullptr) {
                // Cancelled, or it had ended already: either way it will not print.
                m->cups->Delete(response);
                m->halfMade = 0;
                return;
            }
        }
        std::unique_lock lock(retryMutex);
        retry.wait_for(lock, m->stop, kRetryPause, [] { return false; });
    }
}

} // namespace orthavel
