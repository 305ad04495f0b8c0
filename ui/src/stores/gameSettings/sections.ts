// The six sections of the game settings and their defaults.

export interface ViewmodelSettings {
  fov: number;
  offsetX: number;
  offsetY: number;
  offsetZ: number;
  rightHand: boolean;
  bobLowerAmt: number;
  bobAmtLat: number;
  bobAmtVert: number;
  bobCycle: number;
  shiftLeftAmt: number;
  shiftRightAmt: number;
}

export interface HudSettings {
  scale: number;
  color: number;
  backgroundAlpha: number;
  healthAmmoStyle: number;
  showBombUnderRadar: boolean;
  radarScale: number;
  radarRotate: boolean;
  radarAlwaysCentered: boolean;
  radarIconScaleMin: number;
  radarSquareWithScoreboard: boolean;
  showTargetId: boolean;
  showLoadout: boolean;
}

export interface MouseSettings {
  sensitivity: number;
  zoomSensitivity: number;
  rawInput: boolean;
  mouseAccel: boolean;
  mPitch: number;
  mYaw: number;
  myDpi: number;
  mousepadWidthCm: number;
  mousepadHeightCm: number;
}

export interface SoundSettings {
  menuMusicVolume: number;
  mvpVolume: number;
  roundEndVolume: number;
  roundStartVolume: number;
  tenSecondWarningVolume: number;
  deathCameraVolume: number;
  mixAhead: number;
  muteLoseFocus: boolean;
  mapObjectiveVolume: number;
}

export interface VideoSettings {
  resWidth: number;
  resHeight: number;
  refreshRate: number;
  displayMode: number;
  aspectRatioMode: number;
  vsync: number;
  shaderQuality: number;
  textureFilterQuality: number;
  msaaSamples: number;
  cmaaEnable: boolean;
  shadowQuality: number;
  textureDetail: number;
  particleDetail: number;
  aoDetail: number;
  fsrDetail: number;
  lowLatency: number;
  cpuLevel: number;
  gpuLevel: number;
  gpuMemLevel: number;
  highDpi: boolean;
}

export interface GameplaySettings {
  fpsMax: number;
  fpsMaxMenu: number;
  rate: number;
  interpRatio: number;
  autoWeaponSwitch: boolean;
  disableFreezecam: boolean;
  disableHints: boolean;
  teamIdOverheadMode: number;
  teammateColorsShow: boolean;
  deathNoticesShowNumbers: boolean;
  showObserverCrosshair: number;
  drawTracersFirstperson: boolean;
  playerVisibilityMode: number;
  sniperDelayUnscope: boolean;
  sanitizePlayerNames: boolean;
}

export const DEFAULT_VIEWMODEL: Readonly<ViewmodelSettings> = {
  fov: 68,
  offsetX: 2.5,
  offsetY: 0,
  offsetZ: -1.5,
  rightHand: true,
  bobLowerAmt: 21,
  bobAmtLat: 0.33,
  bobAmtVert: 0.14,
  bobCycle: 0.98,
  shiftLeftAmt: 1.5,
  shiftRightAmt: 0.75,
};

export const DEFAULT_HUD: Readonly<HudSettings> = {
  scale: 0.85,
  color: 0,
  backgroundAlpha: 0.5,
  healthAmmoStyle: 0,
  showBombUnderRadar: true,
  radarScale: 0.35,
  radarRotate: true,
  radarAlwaysCentered: false,
  radarIconScaleMin: 0.6,
  radarSquareWithScoreboard: true,
  showTargetId: true,
  showLoadout: true,
};

export const DEFAULT_MOUSE: Readonly<MouseSettings> = {
  sensitivity: 2,
  zoomSensitivity: 1,
  rawInput: true,
  mouseAccel: false,
  mPitch: 0.022,
  mYaw: 0.022,
  myDpi: 800,
  mousepadWidthCm: 45,
  mousepadHeightCm: 40,
};

export const DEFAULT_SOUND: Readonly<SoundSettings> = {
  menuMusicVolume: 0,
  mvpVolume: 0,
  roundEndVolume: 0,
  roundStartVolume: 0,
  tenSecondWarningVolume: 0,
  deathCameraVolume: 0,
  mixAhead: 0.05,
  muteLoseFocus: true,
  mapObjectiveVolume: 0,
};

export const DEFAULT_VIDEO: Readonly<VideoSettings> = {
  resWidth: 1920,
  resHeight: 1080,
  refreshRate: 144,
  displayMode: 1,
  aspectRatioMode: 1,
  vsync: 0,
  shaderQuality: 0,
  textureFilterQuality: 0,
  msaaSamples: 0,
  cmaaEnable: false,
  shadowQuality: 0,
  textureDetail: 0,
  particleDetail: 0,
  aoDetail: 0,
  fsrDetail: 0,
  lowLatency: 1,
  cpuLevel: 2,
  gpuLevel: 2,
  gpuMemLevel: 2,
  highDpi: false,
};

export const DEFAULT_GAMEPLAY: Readonly<GameplaySettings> = {
  fpsMax: 400,
  fpsMaxMenu: 30,
  rate: 786432,
  interpRatio: 1,
  autoWeaponSwitch: false,
  disableFreezecam: true,
  disableHints: true,
  teamIdOverheadMode: 2,
  teammateColorsShow: true,
  deathNoticesShowNumbers: true,
  showObserverCrosshair: 2,
  drawTracersFirstperson: true,
  playerVisibilityMode: 1,
  sniperDelayUnscope: false,
  sanitizePlayerNames: false,
};
