#include "posix/ErrorText.h"

#include <cstring>

namespace qel {

std::string ErrorText(int error) {
    // strerrordesc_np would be the locale-free form, but strerror is enough in the C locale.
    return std::strerror(error);
}

} // namespace qel
