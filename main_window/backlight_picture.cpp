/*
 * Chooses between the built-in picture and the user's file, and changes the panel only once a
 * picture is at hand.
 */
#include "main_window/backlight_picture.h"

#include "main_window/file_exists.h"
#include "main_window/panel_picture_file.h"
#include "main_window/panel_window.h"

int showBacklightPicture(PanelWindow &panel, int state, const std::optional<QString> &userPicture)
{
    if (!userPicture) {
        panel.setPicture(panel.builtInPicture(state));
        return 0;
    }
    if (!fileExists(*userPicture))
        return 0;
    const PanelPictureLoad loaded = loadPanelPictureFile(*userPicture);
    // On a failed load the panel keeps its picture and the caller gets the code.
    if (loaded.errorCode == 0)
        panel.setPicture(QPixmap::fromImage(loaded.picture));
    return loaded.errorCode;
}
