// Our own weapon pictures, drawn by the artwork generator into ui/public/weapons.

/** 740 x 455: the crosshair preview's weapon. */
export const VIEWMODEL_PICTURE = "/weapons/ak_default.png";
/** 1484 x 1004: the stage's weapon, laid out in the same 740:455 box. */
export const STAGE_VIEWMODEL_PICTURE = "/weapons/ak_game.png";
