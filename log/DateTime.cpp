#include "log/DateTime.h"
