#pragma once

namespace tav {

struct ModifyContext;

// "Join selected" (group create page): the selected objects leave their
// groups and become the children of a new composite under the World, in
// selection order. The World, or an object without a parent, is reported
// and skipped; when nothing could be joined no composite is made. The
// selection keeps its members.
void JoinSelected(ModifyContext &context);

// "Remove child" (group modify page): every selected object leaves its
// group and becomes a child of the World again; the main window hears
// "Selection Changed". Nothing happens unless every member sits in a group
// below the World.
void RemoveChild(ModifyContext &context);

// "Add child" (group modify page): the second and further selected objects
// (children of the World) move into the first, a group, which is then the
// whole selection. Nothing happens when the rule of the button refuses the
// selection, and nothing changes when a member's groups would nest too deep.
void AddChild(ModifyContext &context);

} // namespace tav
