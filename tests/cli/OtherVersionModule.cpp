// An image module built for another version of the interface: it must never be called.
#include "chartview/ImageModuleAbi.h"

#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) unsigned qelstat_image_version(void) {
    return QELSTAT_IMAGE_ABI_VERSION + 1;
}

extern "C" __attribute__((visibility("default"))) int
qelstat_image_write(const qelstat_image_chart*, qelstat_image_failure*) {
    std::fputs("a module of another version was called\n", stderr);
    std::abort();
}
