#include "geometry/dyn_array.h"

#include "platform/message_box.h"
#include "platform/window.h"

namespace tav::dyn_array_detail {

void ReportResizeFailure() {
  platform::MessageBox(nullptr,
                       "Array resizing operation failed. Out of memory",
                       "Error", platform::MbOk | platform::MbIconStop);
}

void ReportPutOutsideCapacity() {
  platform::MessageBox(nullptr,
                       "Tried to put info into non-existing Array element",
                       "Error", platform::MbOk | platform::MbIconStop);
}

void ReportAccessOutsideCount() {
  platform::MessageBox(platform::MainWindow(),
                       "Tried to access non-existing array element ! \n\r "
                       "Please contact author !",
                       "Error", platform::MbOk | platform::MbIconStop);
}

} // namespace tav::dyn_array_detail
