#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

class REAL_OBJECT;
struct ExportNoteState;

// What an export wrote differently from the scene, one line per object and
// kind: a name that is no renderer identifier, a file name that cannot be
// quoted, a number that is not finite. The export still writes a text the
// renderer reads; the notes tell the user what it left out or changed.
class ExportNotes {
public:
  bool Empty() const { return lines_.empty(); }
  const std::vector<std::string> &Lines() const { return lines_; }
  // Adds the line unless it is there already.
  void Add(std::string line);
  // The lines as one message, each on a line of its own ("\n\r" between
  // them), after a line that says what they are.
  std::string Message() const;

private:
  std::vector<std::string> lines_;
};

// Collects the notes of everything written to the stream while it lives.
class ScopedExportNotes {
public:
  explicit ScopedExportNotes(std::ostream &out);
  ~ScopedExportNotes();
  ScopedExportNotes(const ScopedExportNotes &) = delete;
  ScopedExportNotes &operator=(const ScopedExportNotes &) = delete;

  ExportNotes Take();

private:
  std::ostream &out_;
  void *previous_;
  std::unique_ptr<ExportNoteState> state_;
};

// The writers' side; without a collector on the stream they do nothing.

// The object whose text is written next: numbers from now on are its.
void BeginNotesFor(std::ostream &out, const REAL_OBJECT &object);
// The same for a part of the header that is no object.
void BeginNotesFor(std::ostream &out, std::string_view subject);
// A note about the object.
void NoteExport(std::ostream &out, const REAL_OBJECT &object,
                std::string_view what);
// A number that is not finite was written as 0 (once per subject).
void NoteNonFiniteNumber(std::ostream &out);

// The object as notes name it: "name (class)", on one line.
std::string NoteSubject(const REAL_OBJECT &object);

} // namespace tav
