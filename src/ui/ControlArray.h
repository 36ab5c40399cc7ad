#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace ui {

// Controls or menu items that share one name and are told apart by index.
template <class T>
class ControlArray {
public:
    template <class... Args>
    T& Add(Args&&... args)
    {
        items_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return *items_.back();
    }

    T& operator[](int index) { return *items_.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return *items_.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(items_.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

} // namespace ui
