#pragma once
// A drop-down: shows the chosen option; a tap opens the options as a list above everything, on the canvas's
// top, with a touch-catching layer behind it that closes the list. Choosing an option closes the list and
// tells the listeners.
#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/world/handle.h"

namespace engine::ui {

class Text;

class Dropdown : public ComponentBase<Dropdown, PointerTarget> {
public:
    using Listener = std::function<void(int)>;

    bool interactable = true;
    Handle<Text> caption;

    const std::vector<std::string>& options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

    bool isOpen() const { return static_cast<bool>(list_); }
    void Open();
    void Close();
    // The open list's object, for tests and the playtest to tap options in.
    Object* list() const { return list_.get(); }

    void OnPointerClick(const PointerEventData& event) override;
    void OnDisable() override { Close(); }
    void RemapReferences(const CloneMap& map) override { caption.Remap(map); }

private:
    void ShowCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    std::vector<Listener> listeners_;
    Handle<Object> list_;
};

}  // namespace engine::ui
