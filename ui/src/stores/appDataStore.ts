import { create } from "zustand";
import type { Cs2Installation, CurrentConfig, HardwareAnalysis, SystemInfo } from "../bridge/types";

interface AppData {
  systemInfo: SystemInfo | null;
  cs2Detection: Cs2Installation | null;
  cs2Config: CurrentConfig | null;
  hardwareData: HardwareAnalysis | null;
  isLoadingSystem: boolean;
  isLoadingCs2: boolean;
  isLoadingHardware: boolean;
  systemError: string | null;
  cs2Error: string | null;
  hardwareError: string | null;
}

interface AppDataState extends AppData {
  setSystemInfo: (value: SystemInfo | null) => void;
  setCs2Detection: (value: Cs2Installation | null) => void;
  setCs2Config: (value: CurrentConfig | null) => void;
  setHardwareData: (value: HardwareAnalysis | null) => void;
  setLoadingSystem: (value: boolean) => void;
  setLoadingCs2: (value: boolean) => void;
  setLoadingHardware: (value: boolean) => void;
  setSystemError: (value: string | null) => void;
  setCs2Error: (value: string | null) => void;
  setHardwareError: (value: string | null) => void;
}

export const EMPTY_APP_DATA: Readonly<AppData> = {
  systemInfo: null,
  cs2Detection: null,
  cs2Config: null,
  hardwareData: null,
  isLoadingSystem: false,
  isLoadingCs2: false,
  isLoadingHardware: false,
  systemError: null,
  cs2Error: null,
  hardwareError: null,
};

/** What the back end answered, in memory only: empty at every start. */
export const useAppDataStore = create<AppDataState>()((set) => ({
  ...EMPTY_APP_DATA,
  setSystemInfo: (systemInfo) => set({ systemInfo }),
  setCs2Detection: (cs2Detection) => set({ cs2Detection }),
  setCs2Config: (cs2Config) => set({ cs2Config }),
  setHardwareData: (hardwareData) => set({ hardwareData }),
  setLoadingSystem: (isLoadingSystem) => set({ isLoadingSystem }),
  setLoadingCs2: (isLoadingCs2) => set({ isLoadingCs2 }),
  setLoadingHardware: (isLoadingHardware) => set({ isLoadingHardware }),
  setSystemError: (systemError) => set({ systemError }),
  setCs2Error: (cs2Error) => set({ cs2Error }),
  setHardwareError: (hardwareError) => set({ hardwareError }),
}));
