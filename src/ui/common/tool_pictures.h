#pragma once
// The pictures of the tool buttons (GButtonsIL, 20 x 20), of the round buttons beside the content
// area (GMenuButtonIL, 25 x 25) and of the music box's button (GMusicBoxIL, 110 x 110): white
// glyphs drawn in code on a transparent ground.

class TImageList;

// Fills the list with 23 pictures at indices 0 to 22 (0 and 19 stay empty).
void AddToolButtonPictures(TImageList& list);

// Six pictures: 0 menu, 1 catalog, 2 next, 3 previous, 4 save, 5 cancel.
void AddMenuButtonPictures(TImageList& list);

// Three pictures: 0 play, 1 pause, 2 stop.
void AddMusicBoxPictures(TImageList& list);
