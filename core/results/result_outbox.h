#pragma once

// The pupil's own outbox: every finished result goes here first, on the pupil's own disk,
// and stays until it is in its results folder. A share that is not mounted, a network that
// went mid-test, a folder the pupil may not write to or a full disk only delay a result;
// killing the program at any moment loses none that was kept. A result may so be delivered
// twice (killed between its rename and its removal from here); its id tells a reader it is
// one.
//
// One file a result, "<id>.result", mode 0600 in a folder of mode 0700, written under a
// temporary name and renamed when whole: a line "orthavel-outbox 1", then the results
// folder, the subfolder, the file name, the other name and the record, each ended by a NUL
// byte (paths are bytes and may hold any other).

#include "result_writer.h"

#include <optional>
#include <string>
#include <string_view>

namespace orthavel {

// XDG_DATA_HOME/orthavel/outbox, or ~/.local/share/orthavel/outbox when it is not set (or
// not absolute); empty when neither can be told.
std::string outboxFolder();

// One result waiting for its folder.
struct PendingResult {
    std::string id; // the record's id: the outbox file's name
    ResultDestination to;
    std::string bytes; // the record as resultJson wrote it

    friend bool operator==(const PendingResult&, const PendingResult&) = default;
};

// Makes the outbox (and its parents) when it is not there, mode 0700, and sets that mode on
// one that is wider; refuses a link or anything but a folder at its name. 0, or the errno.
int prepareOutbox(const std::string& outbox);

// Puts a result in the outbox, flushed to the disk before it returns: 0, or the errno.
int keepInOutbox(const std::string& outbox, const PendingResult& result);

// Puts a result in the outbox as keepInOutbox does, but leaves the flush for later: quick
// enough for the window's own thread. Once it returns 0 the result is whole at its name and
// in the kernel's hands, so killing the program loses it no more; only a power cut before
// flushOutboxResult could. 0, or the errno.
int putInOutbox(const std::string& outbox, const PendingResult& result);

// Flushes to the disk the outbox's file for the result `id` and the outbox's name for it:
// 0, or the errno (ENOENT once a delivery has taken it to its folder).
int flushOutboxResult(const std::string& outbox, const std::string& id);

// The pending result in an outbox file's bytes; none for anything else.
std::optional<PendingResult> readPendingResult(std::string_view bytes);

// What one delivery of the outbox came to.
struct OutboxDelivery {
    int delivered = 0; // written to their folders and gone from the outbox
    int waiting = 0;   // still in the outbox
    // The cause of the first write that failed, and its errno: WriteFailure::None when
    // none did (or another delivery of the same outbox was under way).
    WriteFailure cause = WriteFailure::None;
    int errorNumber = 0;
    // The folder whose write failed first.
    std::string folder;
};

// Delivers each result in the outbox to its folder (writeResult) and removes it only once
// it is there. A folder that fails is not tried again in the same delivery: a share that
// is gone may take long to say so for each file. Another delivery of the same outbox under
// way (another window of the same pupil) leaves this one with nothing to do. A file in the
// outbox that is no pending result is left where it is.
OutboxDelivery deliverOutbox(const std::string& outbox);

// What became of a finish's result.
struct FinishDelivery {
    // In the outbox, or written straight to its folder when the outbox could not take it
    // (the pupil's own disk full): not lost either way.
    bool kept = false;
    // The errno of the outbox's refusal, when it refused.
    int outboxError = 0;
    OutboxDelivery delivery;
};

// A finish's result into the outbox, then the whole outbox delivered. When the outbox
// cannot take it, the result goes straight to its folder; it is lost only when neither
// will have it (and `delivery` says why its folder would not).
FinishDelivery keepAndDeliver(const std::string& outbox, const PendingResult& result);

} // namespace orthavel
