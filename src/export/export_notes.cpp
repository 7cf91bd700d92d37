/*
 * Ties the collecting of export notes to the output stream, so writers need to pass nothing but
 * the stream. ScopedExportNotes hangs its state in a pword slot, and the writers' functions look
 * it up there and do nothing when it is null. BeginNotesFor sets the subject that later non-finite
 * numbers are charged to.
 */
#include "export/export_notes.h"

#include <algorithm>
#include <ostream>

#include "export/renderer_text.h"
#include "scene/real_object.h"

namespace tav {

struct ExportNoteState {
  ExportNotes notes;
  std::string subject;
  // The subject whose non-finite number is noted already.
  bool nonFiniteNoted = false;
};

namespace {

// The stream's slot for its collector.
int Slot() {
  // xalloc gives a new index on each call; the static keeps one index for all streams.
  static const int slot = std::ios_base::xalloc();
  return slot;
}

ExportNoteState *StateOf(std::ostream &out) {
  return static_cast<ExportNoteState *>(out.pword(Slot()));
}

void Begin(std::ostream &out, std::string subject) {
  if (ExportNoteState *state = StateOf(out)) {
    state->subject = std::move(subject);
    state->nonFiniteNoted = false;
  }
}

} // namespace

void ExportNotes::Add(std::string line) {
  if (std::find(lines_.begin(), lines_.end(), line) == lines_.end())
    lines_.push_back(std::move(line));
}

std::string ExportNotes::Message() const {
  std::string message = "The scene text differs from the scene:";
  for (const std::string &line : lines_)
    message += "\n\r" + line;
  return message;
}

ScopedExportNotes::ScopedExportNotes(std::ostream &out)
    : out_(out), previous_(out.pword(Slot())),
      state_(std::make_unique<ExportNoteState>()) {
  out_.pword(Slot()) = state_.get();
}

// Putting back the earlier pointer lets collectors nest: the outer one receives notes again. The
// stream must outlive the collector.
ScopedExportNotes::~ScopedExportNotes() { out_.pword(Slot()) = previous_; }

ExportNotes ScopedExportNotes::Take() { return std::move(state_->notes); }

void BeginNotesFor(std::ostream &out, const REAL_OBJECT &object) {
  // Checked here so that no subject text is built when nobody collects.
  if (StateOf(out) != nullptr)
    Begin(out, NoteSubject(object));
}

void BeginNotesFor(std::ostream &out, std::string_view subject) {
  Begin(out, std::string(subject));
}

void NoteExport(std::ostream &out, const REAL_OBJECT &object,
                std::string_view what) {
  if (ExportNoteState *state = StateOf(out))
    state->notes.Add(NoteSubject(object) + ": " + std::string(what));
}

void NoteNonFiniteNumber(std::ostream &out) {
  ExportNoteState *state = StateOf(out);
  // Three such numbers in one object give one line; the next Begin allows a new one.
  if (state == nullptr || state->nonFiniteNoted)
    return;
  state->nonFiniteNoted = true;
  state->notes.Add(state->subject +
                   ": a number that is not finite is written as 0");
}

std::string NoteSubject(const REAL_OBJECT &object) {
  return SingleLineText(object.GetName()) + " (" +
         std::string(object.ClassName()) + ")";
}

} // namespace tav
