#pragma once

namespace tav {

struct ModifyContext;

// The solid modify page: a CSG group from the selected solids.
enum class CsgKind { Union, Difference, Intersection };

// Builds the group from the selection (two or more solids, all children of
// the World; for a difference the first selected is the one the others are
// taken from). A member elsewhere in the tree is refused with a warning and
// nothing changes. "Evaluate now ?" decides whether the evaluated result is
// shown at once; Cancel changes nothing. The members stay selected.
void CreateCsgGroup(CsgKind kind, ModifyContext &context);

// The surface modify page: a parametric surface trimmed by a solid.
enum class TrimKind { Difference, Intersection };

// The selection's surface (first) and solid (second) leave their groups,
// wherever they are, and become the new trimmed surface under the World,
// shown evaluated. Nothing happens unless the selection is such a pair.
void TrimSurface(TrimKind kind, ModifyContext &context);

// "No selection, option should have been disabled": what these commands say
// when nothing is selected at all.
void ReportNoSelection();

} // namespace tav
