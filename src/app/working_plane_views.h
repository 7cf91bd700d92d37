#pragma once

namespace tav {

// After the working plane's axis changed: the user view takes the new plane
// and draws its grid there (its whole window repainted when the grid is on;
// otherwise the selection's marks are drawn again), and the selection's
// controls follow in every view. The other views keep their planes: their
// points are unprojected through the working plane's origin alone.
void RefreshWorkingPlaneViews();

} // namespace tav
