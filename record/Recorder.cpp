/*
 * Carries out the commands that write: a run first recovers the checkpoints of ended owners, then
 * does its own command, and TRun holds the place, the folder and the failure flag that both steps
 * share. Recovery claims a checkpoint before it appends the line, and gives it back when the
 * append fails. A write fault does not end the run: it is printed, remembered and turned into the
 * exit code at the end.
 */
#include "record/Recorder.h"

#include "log/OpenSession.h"
#include "record/CheckpointFolder.h"
#include "record/LogAppend.h"
#include "record/ProcessIdentity.h"

#include <unistd.h>

namespace qel {

namespace {

constexpr std::string_view kProgram = "qelstat-record";

class TRun {
public:
    TRun(const TRecordPlace& place, std::FILE* err)
        : m_place(place), m_folder(place.OpenFolder), m_err(err) {}

    bool Failed() const { return m_failed; }

    void Report(const TWriteFault& fault) {
        // The length is passed along because a string_view need not end with a null character.
        std::fprintf(m_err, "%.*s: %s: %s\n", static_cast<int>(kProgram.size()), kProgram.data(),
                     fault.Path.c_str(), fault.Reason.c_str());
        // Not reset later, so a fault during recovery makes the run fail even when its own line
        // was appended.
        m_failed = true;
    }

    // Appends each checkpoint of this host whose owner has ended, but that of skippedId.
    void Recover(const std::string& skippedId) {
        // Without a folder there is nothing to recover, and append and end can still write to the
        // log.
        if (m_place.OpenFolder.empty())
            return;
        for (const std::string& id : m_folder.Ids())
            if (id != skippedId)
                RecoverOne(id);
    }

    void Append(const std::string& line) {
        // A TWriteResult tests true when it holds a fault, so this branch is the failure.
        if (TWriteResult fault = AppendToLog(m_place.LogPath, line))
            Report(*fault);
    }

    void Checkpoint(const std::string& id, const std::string& line) {
        if (TWriteResult fault = m_folder.Save(id, WriteCheckpoint(CheckpointOf(line))))
            Report(*fault);
    }

    // The line appended, then the checkpoint removed; the checkpoint is claimed first, so that
    // no other run recovers it meanwhile (the editor may be gone already).
    void End(const std::string& id, const std::string& line) {
        const std::optional<std::string> claimed =
            m_place.OpenFolder.empty() ? std::nullopt : m_folder.Claim(id);
        if (TWriteResult fault = AppendToLog(m_place.LogPath, line)) {
            Report(*fault);
            // Kept with the final line, for a later run to append.
            if (m_place.OpenFolder.empty())
                Report({"$XDG_STATE_HOME", "no folder to keep the session in"});
            else if (TWriteResult kept = m_folder.Save(id, WriteCheckpoint(CheckpointOf(line))))
                Report(*kept);
        }
        if (claimed)
            ::unlink(claimed->c_str());
    }

private:
    TCheckpoint CheckpointOf(const std::string& line) const {
        TCheckpoint checkpoint;
        checkpoint.Line = line;
        checkpoint.LogPath = m_place.LogPath;
        checkpoint.Host = m_place.Host;
        checkpoint.OwnerPid = m_place.Owner;
        // An owner that has already ended is kept with start 0, and ProcessLives then goes by the
        // process id alone.
        checkpoint.OwnerStart = ProcessStartTime(m_place.Owner).value_or(0);
        return checkpoint;
    }

    void RecoverOne(const std::string& id) {
        const std::optional<std::string> text = ReadWholeFile(m_folder.PathOf(id));
        if (!text)
            return; // taken by another run meanwhile
        const std::optional<TCheckpoint> checkpoint = ReadCheckpoint(*text);
        // Another host's checkpoint is left alone, since its process id means nothing here. Text
        // that cannot be read as a checkpoint passes on, to be claimed and set aside.
        if (checkpoint && (checkpoint->Host != m_place.Host ||
                           ProcessLives(checkpoint->OwnerPid, checkpoint->OwnerStart)))
            return;
        // Claimed only after these checks, so that the checkpoint of a living session stays in its
        // place.
        const std::optional<std::string> claimed = m_folder.Claim(id);
        if (!claimed)
            return;
        // What was claimed is what counts: read again.
        const std::optional<std::string> claimedText = ReadWholeFile(*claimed);
        const std::optional<TCheckpoint> taken =
            claimedText ? ReadCheckpoint(*claimedText) : std::nullopt;
        if (!taken) {
            SetAside(*claimed, id);
            return;
        }
        // The log is the one named in the checkpoint, not this run's, so a session reaches its own
        // log even when this run was given another --log.
        if (TWriteResult fault = AppendToLog(taken->LogPath, taken->Line)) {
            Report(*fault);
            // Back under its id, a later run can try again.
            if (TWriteResult restored = m_folder.Restore(*claimed, id))
                Report(*restored);
            return;
        }
        ::unlink(claimed->c_str());
    }

    void SetAside(const std::string& claimed, const std::string& id) {
        const std::string original = m_folder.PathOf(id);
        if (const std::optional<std::string> aside = m_folder.MoveAside(claimed, id)) {
            // Printed directly and not through Report, so a damaged checkpoint that could be moved
            // leaves the exit code a success.
            std::fprintf(m_err, "%.*s: %s: damaged checkpoint, moved to %s\n",
                         static_cast<int>(kProgram.size()), kProgram.data(), original.c_str(),
                         aside->c_str());
            return;
        }
        if (TWriteResult restored = m_folder.Restore(claimed, id))
            Report(*restored);
        Report({original, "damaged checkpoint, cannot be moved aside"});
    }

    // A reference, so the place must outlive the run.
    const TRecordPlace& m_place;
    TCheckpointFolder m_folder;
    std::FILE* m_err;
    bool m_failed = false;
};

} // namespace

TRecordExit RunRecordCommand(const TRecordRequest& request, const TRecordPlace& place,
                             std::FILE* err) {
    TRun run(place, err);
    const bool ownId =
        request.Command == TRecordCommand::Checkpoint || request.Command == TRecordCommand::End;
    // The command deals with its own checkpoint itself. Were it recovered here when the editor is
    // gone, End would append the same session a second time.
    run.Recover(ownId ? request.Id : std::string());
    switch (request.Command) {
    case TRecordCommand::Append:
        run.Append(RecordLine(request, place.Host));
        break;
    case TRecordCommand::Checkpoint:
        if (place.OpenFolder.empty())
            run.Report({"$XDG_STATE_HOME", "no folder to keep the session in"});
        else
            run.Checkpoint(request.Id, RecordLine(request, place.Host));
        break;
    case TRecordCommand::End:
        run.End(request.Id, RecordLine(request, place.Host));
        break;
    // Recover is complete with the call above; main handles Help, Version and Line before it gets
    // here.
    default:
        break;
    }
    return run.Failed() ? kRecordExitFailure : kRecordExitSuccess;
}

} // namespace qel
