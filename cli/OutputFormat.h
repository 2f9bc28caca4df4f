// How qelstat-report writes what it prints: aligned text, CSV or JSON.
#pragma once

namespace qel {

enum class TOutputFormat { Text, Csv, Json };

} // namespace qel
