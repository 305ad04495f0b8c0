import { act, cleanup, configure, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { sampleConfig, sampleInstallation } from "../../../fake-host/samples/game.mjs";
import { sampleSystemInfo } from "../../../fake-host/samples/hardware.mjs";
import type { Cs2Installation } from "../../bridge/types";
import { setLanguage } from "../../i18n/i18n";
import { EMPTY_APP_DATA, useAppDataStore } from "../../stores/appDataStore";
import { useProfileLabelsStore } from "../../stores/profileLabelsStore";
import { DashboardScreen } from "./DashboardScreen";
import { FOLDER_PICKER_TITLE } from "./chooseGameFolder";

const bridge = vi.hoisted(() => ({
  checkSteamCloudSync: vi.fn(),
  getSystemInfo: vi.fn(),
  detectCs2: vi.fn(),
  readCurrentConfig: vi.fn(),
  startCs2Watcher: vi.fn(),
  stopCs2Watcher: vi.fn(),
}));
vi.mock("../../bridge/commandBridge", () => ({ CommandBridge: bridge }));
const host = vi.hoisted(() => ({ openDialog: vi.fn() }));
vi.mock("../../bridge/hostOperations", () => ({
  CONFIG_CHANGED_EVENT: "cs2://config-changed",
  listen: async () => () => {},
  openDialog: host.openDialog,
}));
vi.mock("sonner", () => ({ toast: { error: vi.fn() } }));

// The suite shares the machine with the rest of the build's tests.
configure({ asyncUtilTimeout: 10_000 });

// jsdom lays nothing out; the scene preview only needs the observer to exist.
vi.stubGlobal(
  "ResizeObserver",
  class {
    observe() {}
    disconnect() {}
  },
);

const installation = (profiles = 2): Cs2Installation => {
  const found = sampleInstallation();
  return { ...found, steam_profiles: found.steam_profiles.slice(0, profiles) };
};

function show(detection: Cs2Installation | null = installation()) {
  useAppDataStore.setState({ cs2Detection: detection, cs2Config: sampleConfig(), systemInfo: sampleSystemInfo() });
  render(<DashboardScreen />);
}

const cs2Card = () => screen.getByRole("region", { name: "CS2" });

beforeEach(() => {
  vi.clearAllMocks();
  useAppDataStore.setState({ ...EMPTY_APP_DATA });
  useProfileLabelsStore.setState({ labels: {} });
  bridge.checkSteamCloudSync.mockResolvedValue(false);
  bridge.startCs2Watcher.mockResolvedValue(null);
  bridge.stopCs2Watcher.mockResolvedValue(null);
  bridge.readCurrentConfig.mockResolvedValue(sampleConfig());
});
afterEach(() => {
  cleanup();
  setLanguage("ru");
});

describe("Steam profiles", () => {
  it("shows no switcher for one profile", () => {
    show(installation(1));
    expect(within(cs2Card()).queryByText("Профили Steam")).toBeNull();
  });

  it("lists every profile, frames the active one and switches to another", async () => {
    show();
    const rows = within(cs2Card())
      .getAllByText(/^Steam ID \d+$/)
      .map((id) => id.closest("[data-active]") as HTMLElement);
    expect(rows.map((row) => row.dataset.active)).toEqual(["true", "false"]);
    const [active, other] = rows.map((row) => within(row).getAllByRole("button")[0] as HTMLButtonElement);
    expect(within(rows[0]).getByText("активен")).toBeTruthy();
    expect(active.disabled).toBe(true);

    fireEvent.click(other);
    const second = installation().steam_profiles[1];
    await waitFor(() => expect(useAppDataStore.getState().cs2Detection?.steam_id).toBe(second.steam_id));
    expect(bridge.readCurrentConfig).toHaveBeenCalledWith(installation().cfg_path, second.userdata_cfg_path);
  });

  it("keeps labels trimmed and cut to 48 characters, and a blank label removes it", () => {
    show();
    const field = within(cs2Card()).getAllByPlaceholderText("Например, Основной")[1] as HTMLInputElement;
    const id = installation().steam_profiles[1].steam_id;
    fireEvent.change(field, { target: { value: `  ${"я".repeat(60)}` } });
    expect(useProfileLabelsStore.getState().labels[id]).toBe("я".repeat(48));
    fireEvent.change(field, { target: { value: "   " } });
    expect(field.value).toBe("   ");
    expect(useProfileLabelsStore.getState().labels).toEqual({});
    expect(within(field.closest("[data-active]") as HTMLElement).getByText("Без названия")).toBeTruthy();
  });

  it("shows the date of a profile's last change, or that there is none", () => {
    const found = installation();
    found.steam_profiles[1] = { ...found.steam_profiles[1], last_modified_unix: null };
    show(found);
    expect(within(cs2Card()).getByText("нет даты")).toBeTruthy();
  });
});

describe("manual folder choice", () => {
  it("changes nothing when the picker is cancelled", async () => {
    host.openDialog.mockResolvedValue(null);
    show();
    fireEvent.click(screen.getByRole("button", { name: "Сменить путь вручную" }));
    await waitFor(() => expect(host.openDialog).toHaveBeenCalledWith({ directory: true, title: FOLDER_PICKER_TITLE }));
    expect(bridge.detectCs2).not.toHaveBeenCalled();
  });

  it("starts a detection with the chosen folder", async () => {
    host.openDialog.mockResolvedValue("/games/cs2");
    bridge.detectCs2.mockResolvedValue(installation());
    show({ ...installation(), found: false });
    fireEvent.click(screen.getByRole("button", { name: "Указать путь" }));
    await waitFor(() => expect(bridge.detectCs2).toHaveBeenCalledWith("/games/cs2"));
    await within(cs2Card()).findByText("Игра обнаружена");
  });
});

describe("status and system facts", () => {
  it("warns about Steam Cloud when the check says it is on", async () => {
    bridge.checkSteamCloudSync.mockResolvedValue(true);
    show();
    await screen.findByText("Steam Cloud включён");
    expect(bridge.checkSteamCloudSync).toHaveBeenCalledTimes(1);
  });

  it("keeps the cloud chip neutral when the check fails", async () => {
    bridge.checkSteamCloudSync.mockRejectedValue("boom");
    show();
    await act(async () => {});
    expect(screen.getByText("Steam Cloud без предупреждений")).toBeTruthy();
  });

  it("says what is missing without system information", () => {
    useAppDataStore.setState({ cs2Detection: installation(), systemError: "WMI down" });
    render(<DashboardScreen />);
    expect(screen.getByText("Ошибка загрузки данных железа")).toBeTruthy();
    expect(screen.getByText("Ошибка загрузки данных")).toBeTruthy();
    expect(screen.getByText("загрузка")).toBeTruthy();
  });

  it("says when there is no graphics card or no memory size of it", () => {
    const info = sampleSystemInfo();
    useAppDataStore.setState({ cs2Detection: installation(), systemInfo: { ...info, gpus: [] } });
    const view = render(<DashboardScreen />);
    expect(screen.getByText("Видеокарта не найдена")).toBeTruthy();
    view.unmount();
    useAppDataStore.setState({ systemInfo: { ...info, gpus: [{ model: "GPU info unavailable", vram_mb: null, driver_version: null }] } });
    render(<DashboardScreen />);
    const hardware = screen.getByRole("region", { name: "Железо" });
    expect(within(hardware).getByText("VRAM")).toBeTruthy();
    expect(within(hardware).getByText("нет данных")).toBeTruthy();
    expect(within(hardware).queryByText("Драйвер")).toBeNull();
  });

  it("picks the English variants in English mode", () => {
    setLanguage("en");
    show();
    expect(screen.getByText("Mouse")).toBeTruthy();
    expect(screen.getByText("1600 eDPI, high sensitivity")).toBeTruthy();
    expect(screen.getByText("Max frequency")).toBeTruthy();
    expect(screen.getByText("4.20 GHz")).toBeTruthy();
  });
});
