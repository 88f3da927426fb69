/*
 * Keeps a menu button's picture, its menu and the help content in step with one flag, isShow;
 * ToggleMenu flips it through SetToggle, while ShowHelp opens the help at its first page.
 */
#include "game/Utility/MenuToggle.h"

#include "engine/core/ui_graphic.h"

void MenuToggle::ToggleMenu() { SetToggle(!isShow); }

void MenuToggle::SetToggle(bool setShow) {
    isShow = setShow;
    const std::size_t pic = isShow ? 1 : 0;
    // The sprite goes in before SetNativeSize, which takes the size from it; with no entry for the
    // state the picture stays as it was.
    if (menuToggle && pic < menuSprite.size()) menuToggle->sprite = menuSprite[pic];
    if (!isShow && helpContent) helpContent->SetActive(false);
    if (menuToggle) menuToggle->SetNativeSize();
    if (menuContent) menuContent->SetActive(isShow);
}

void MenuToggle::ShowHelp() {
    if (helpContent) helpContent->SetActive(true);
    SetHelpPage(0);
}

void MenuToggle::SetHelpPage(int page) {
    // With three pages, page 1 shows just the middle one; -1 or 3 matches none and hides them all.
    for (std::size_t i = 0; i < helpPages.size(); ++i)
        if (helpPages[i]) helpPages[i]->SetActive(static_cast<int>(i) == page);
}

const eng::MethodTable* MenuToggle::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("ToggleMenu", &MenuToggle::ToggleMenu)
                                          .Method("SetToggle", &MenuToggle::SetToggle)
                                          .Method("ShowHelp", &MenuToggle::ShowHelp)
                                          .Method("SetHelpPage", &MenuToggle::SetHelpPage);
    return &t;
}

void MenuToggle::RemapCopy(const eng::CopyMap& m) {
    m(menuToggle, menuContent, helpContent, helpPages);
}
