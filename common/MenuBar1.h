#pragma once

#include <memory>

#include "MenuBar.h"

// The one menu bar of the program, shared by the application and by every
// window that shows a menu bar: File ("ファイル"), Edit ("編集") and Help
// ("ヘルプ"). Windows find its items by Name with Window::MenuItemNamed.
class MenuBar1 : public platform::MenuBar {
public:
    // The shared bar, built on the first call.
    static MenuBar1* Instance();
    // Drops the shared bar (shut-down).
    static void Release();

    // Each builds one menu and appends it to the bar: File, Edit, Help.
    void Untitled0();
    void Untitled1();
    void Untitled2();

private:
    MenuBar1();
    static std::unique_ptr<MenuBar1> implicitInstance_;
};
