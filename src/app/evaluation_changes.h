#pragma once

#include <vector>

namespace tav {

class REAL_OBJECT;

// The objects whose evaluated display changes when objects leave the tree.
// A CSG group or trimmed surface that loses a child shows another result,
// and one left with too few children dissolves and hands its others back
// without their evaluated display (a released surface has no hole any
// more). Their representations were built for the old tree, so they are
// built again.
//
//   EvaluationChanges changes;
//   changes.BeforeUnlink(*member);   // for each object that goes,
//   parent->Unlink(member);          // before it goes
//   changes.Forget(*member);         // and before it is deleted
//   delete member;
//   for (REAL_OBJECT *object : changes.Outermost()) ...
class EvaluationChanges {
public:
  // Notes what stands beside the object on its way up to the world.
  void BeforeUnlink(REAL_OBJECT &object);
  // The object and everything below it are about to be deleted.
  void Forget(const REAL_OBJECT &object);
  // After the unlinking: the outermost objects whose representations must
  // be built again, each once, in the order they were met.
  std::vector<REAL_OBJECT *> Outermost() const;

private:
  struct Beside {
    REAL_OBJECT *object;
    // Its group then showed an evaluated result (a CSG group or trimmed
    // surface).
    bool inEvaluatingGroup;
  };
  std::vector<Beside> beside_;
};

// Every object of Outermost is wiped from the views, its representation
// built anew, and drawn again.
void RebuildChangedEvaluations(const EvaluationChanges &changes);

} // namespace tav
