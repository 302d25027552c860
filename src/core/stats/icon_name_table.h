#pragma once
// Icon names seen across many backups, each stored once and known by a
// small number: the statistics compare thousands of snapshots by these
// numbers instead of keeping a QString per icon per backup.
#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/json/exact_text.h"

namespace tavrino {

class IconNameTable {
public:
    // The number of a name given as UTF-8; new names get the next one.
    int id(const std::string& utf8)
    {
        const auto found = ids_.find(utf8);
        if (found != ids_.end())
            return found->second;
        const int next = static_cast<int>(names_.size());
        names_.push_back(&ids_.emplace(utf8, next).first->first);  // node keys never move
        return next;
    }

    QString name(int id) const { return text_from_utf8(*names_[static_cast<std::size_t>(id)]); }
    int size() const { return static_cast<int>(names_.size()); }

private:
    std::unordered_map<std::string, int> ids_;
    std::vector<const std::string*> names_;
};

} // namespace tavrino
