#pragma once
// The file in which xfdesktop keeps its icon cells. 4.18 writes a key file
// (icons.screen0-<W>x<H>.rc: one group per icon, named by the file's absolute
// path or Trash, /, $HOME, with row= and col=); 4.20 moves to YAML. Each
// format is one implementation of XfdesktopLayoutFormat; the store above
// works on cells only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrino::platform {

struct XfdesktopCell {
    std::string id;  // the group: an absolute path, "Trash", "/"
    int row = 0;
    int col = 0;
};

class XfdesktopLayoutFormat {
public:
    virtual ~XfdesktopLayoutFormat() = default;
    virtual std::optional<std::vector<XfdesktopCell>> read(const std::string& text, std::string* error) const = 0;
    // `original` with the cells of `cells` changed; every other entry and key
    // kept. A cell whose name the format cannot hold is left out.
    virtual std::string write(const std::string& original, const std::vector<XfdesktopCell>& cells) const = 0;
};

// xfdesktop 4.18's key file.
class XfdesktopKeyFileLayout : public XfdesktopLayoutFormat {
public:
    std::optional<std::vector<XfdesktopCell>> read(const std::string& text, std::string* error) const override;
    std::string write(const std::string& original, const std::vector<XfdesktopCell>& cells) const override;
};

// Width and height in the name icons.screen<N>-<W>x<H>.rc, if it is such a name.
std::optional<std::pair<int, int>> xfdesktop_layout_size(const std::string& file_name);

} // namespace tavrino::platform
