#pragma once
// Version strings such as "1.4.2", compared part by part as whole numbers.
#include <QString>
#include <optional>

namespace tavrino {

// Negative, zero or positive as `a` is older than, equal to or newer than
// `b`; nothing when either is not dot-separated decimal numbers. A sequence
// that extends the other is the newer one: 1.2.0 is newer than 1.2.
std::optional<int> compare_versions(const QString& a, const QString& b);

} // namespace tavrino
