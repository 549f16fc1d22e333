#pragma once
// The message box: a body, a confirm button and an optional cancel button, each of which may call back the
// window that asked, after the dialog has closed.
#include <functional>
#include <memory>
#include <string>

#include <boost/describe/class.hpp>

#include "data/LanguageData.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"

class WindowsDialog : public engine::SingletonComponent<WindowsDialog> {
public:
    using DioalgDelegate = std::function<void()>;

    static constexpr int TitleTextId = 133;
    static constexpr int ConfirmTextId = 132;
    static constexpr int CancelTextId = 155;
    // How far the two buttons stand from the middle; a lone confirm stands in the middle.
    static constexpr float ButtonOffset = 220.0f;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::ui::Text> desc;
    engine::Handle<engine::ui::Text> confirm;
    engine::Handle<engine::ui::Text> cancel;
    engine::Handle<engine::ui::Button> confirmButton;
    engine::Handle<engine::ui::Button> cancalButton;
    BOOST_DESCRIBE_CLASS(WindowsDialog, (), (main, title, desc, confirm, cancel, confirmButton, cancalButton), (), ())

    // The text id of the shown body; 0 when the body came as a ready text.
    int contentId = 0;
    DioalgDelegate confirmCallback;
    DioalgDelegate cancalCallback;

    void Awake() override;
    void Start() override;

    void Open(int contentId);
    void Open(const std::string& content);
    void Open(int contentId, DioalgDelegate confirmCallback);
    void Open(const std::string& content, DioalgDelegate confirmCallback);
    void Open(const std::string& content, DioalgDelegate confirmCallback, DioalgDelegate cancalCallback);
    void Confirm();
    void Cancel();
    void Close();
    void SetLanguage();

    bool IsOpen() const;

private:
    void Show(bool withCancel);
    void FillLabels();
    void FillBody();

    std::shared_ptr<ILanguageLocalization> languageLink;
};
