// Numbers and dates as the data outputs (CSV and JSON) write them: forms a program reads back
// exactly, whatever the user's locale.
#pragma once

#include "time/DateTime.h"

#include <string>

namespace qel {

// "YYYY-MM-DD" and "YYYY-MM-DDTHH:MM:SS" of a local DateTime.
void AppendIsoDate(std::string& out, DateTime value);
void AppendIsoDateTime(std::string& out, DateTime value);

// The shortest decimal text that reads back as the same double; "null" for NaN or infinity
// in JSON, where nothing else would parse.
void AppendShortestDouble(std::string& out, double value);

} // namespace qel
