#pragma once
// The tutorial: a few pages of text and pictures shown at every battle start until the player ticks its
// don't-show-again box.
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/DataEnums.h"
#include "data/LanguageData.h"
#include "engine/assets/asset_catalog.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"

// One picture set of the guide, for one language, a picture per page.
struct GuideImage {
    LanguageType languageType = LanguageType::English;
    std::vector<engine::PictureRef> sprites;
};
BOOST_DESCRIBE_STRUCT(GuideImage, (), (languageType, sprites))

class WindowsGuide : public engine::SingletonComponent<WindowsGuide> {
public:
    static constexpr int TitleTextId = 133;
    static constexpr int NoGuideTipId = 404;
    // The stored setting of the don't-show-again box.
    static constexpr const char* ShowGuideKey = "ShowGuide";
    // The content's guide pictures are interface pictures by id, page by page from this one; they serve every
    // language when the window was given no picture sets of its own.
    static constexpr int FirstGuidePictureId = 51;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::ui::Text> desc;
    engine::Handle<engine::ui::Text> tip;
    engine::Handle<engine::ui::Text> noGuide;
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::Object> tipImage;
    engine::Handle<engine::ui::Button> next;
    engine::Handle<engine::ui::Button> previous;
    engine::Handle<engine::Object> tipPanel;
    std::vector<int> guideTipIds;
    std::vector<GuideImage> guideImages;
    BOOST_DESCRIBE_CLASS(WindowsGuide, (),
                         (main, title, desc, tip, noGuide, image, tipImage, next, previous, tipPanel, guideTipIds,
                          guideImages),
                         (), ())

    int showedGuide = 0;
    int index = 0;

    void Awake() override;

    void Open();
    void Next();
    void Previous();
    void TipClick();
    void Close();
    void SetLanguage();

private:
    void ShowTip();
    void ShowArrows();
    void FillLabels();

    std::shared_ptr<ILanguageLocalization> languageLink;
};
