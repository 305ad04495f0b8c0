import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { BackupFileInfo, Cs2Installation } from "../../bridge/types";
import "../../i18n/i18n";
import { EMPTY_APP_DATA, useAppDataStore } from "../../stores/appDataStore";
import { SettingsScreen } from "./SettingsScreen";

const bridge = vi.hoisted(() => ({
  getCsLaunchOptions: vi.fn(),
  setCsLaunchOptions: vi.fn(),
  listBackups: vi.fn(),
  restoreBackup: vi.fn(),
  detectCs2: vi.fn(),
  readCurrentConfig: vi.fn(),
  startCs2Watcher: vi.fn(),
  stopCs2Watcher: vi.fn(),
}));
vi.mock("../../bridge/commandBridge", () => ({ CommandBridge: bridge }));
const toast = vi.hoisted(() => ({ success: vi.fn(), error: vi.fn() }));
vi.mock("sonner", () => ({ toast }));

const STEAM = "/home/p/.local/share/Steam";
const found: Cs2Installation = {
  found: true,
  install_path: `${STEAM}/steamapps/common/Counter-Strike Global Offensive`,
  cfg_path: `${STEAM}/steamapps/common/Counter-Strike Global Offensive/game/csgo/cfg`,
  userdata_cfg_path: `${STEAM}/userdata/42/730/local/cfg`,
  steam_id: "42",
  steam_profiles: [],
};
const notFound: Cs2Installation = {
  found: false,
  install_path: null,
  cfg_path: null,
  userdata_cfg_path: null,
  steam_id: null,
  steam_profiles: [],
};
const backup = (filename: string, size_bytes: number): BackupFileInfo => ({
  filename,
  path: `/data/backups/${filename}`,
  size_bytes,
  created_at: "unknown",
});

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}

const launchPanel = () => screen.getByRole("region", { name: "Launch Options" });
const backupsCard = () => screen.getByRole("region", { name: "Резервные копии" });
const result = () => screen.getByTestId("launch-options-result").textContent;
const current = () => screen.queryByTestId("current-in-steam")?.textContent ?? null;
const checkbox = (flag: string) => within(launchPanel()).getByRole("checkbox", { name: new RegExp(`^${flag.replace("+", "\\+")}`) });
const ticked = () =>
  within(launchPanel())
    .getAllByRole("checkbox")
    .filter((box) => (box as HTMLInputElement).checked).length;

function showScreen(detection: Cs2Installation) {
  useAppDataStore.setState({ ...EMPTY_APP_DATA, cs2Detection: detection });
  return render(<SettingsScreen />);
}

beforeEach(() => {
  vi.clearAllMocks();
  bridge.listBackups.mockResolvedValue([]);
  bridge.getCsLaunchOptions.mockResolvedValue(null);
  bridge.setCsLaunchOptions.mockResolvedValue(null);
  bridge.restoreBackup.mockResolvedValue(null);
  bridge.stopCs2Watcher.mockResolvedValue(null);
});
afterEach(cleanup);

describe("launch options panel", () => {
  it("reads Steam's options from the profile's Steam root and ticks exactly the offered flags found", async () => {
    bridge.getCsLaunchOptions.mockResolvedValue("-novid -high");
    // The game in a library on another drive: the options still live under Steam's root.
    showScreen({ ...found, install_path: "/mnt/ssd/SteamLibrary/steamapps/common/Counter-Strike Global Offensive" });
    await waitFor(() => expect(result()).toBe("-novid -high"));
    expect(bridge.getCsLaunchOptions).toHaveBeenCalledWith(STEAM, "42");
    expect(current()).toBe("Текущие в Steam: -novid -high");
    expect(ticked()).toBe(2);
  });

  it("keeps the player's own options and wrapper, changing only the table's flags", async () => {
    bridge.getCsLaunchOptions.mockResolvedValue('LD_PRELOAD="" gamemoderun %command% -console -novid');
    showScreen(found);
    await waitFor(() => expect(current()).toBe('Текущие в Steam: LD_PRELOAD="" gamemoderun %command% -console -novid'));
    expect(result()).toBe('LD_PRELOAD="" gamemoderun %command% -console -novid');

    fireEvent.click(checkbox("-novid"));
    fireEvent.click(checkbox("-windowed"));
    const saved = 'LD_PRELOAD="" gamemoderun %command% -console -windowed';
    expect(result()).toBe(saved);
    fireEvent.click(screen.getByRole("button", { name: "Сохранить в Steam" }));
    await waitFor(() => expect(toast.success).toHaveBeenCalledWith("Launch options сохранены в Steam!"));
    expect(bridge.setCsLaunchOptions).toHaveBeenCalledWith(STEAM, "42", saved);
    expect(current()).toBe(`Текущие в Steam: ${saved}`);
    expect(result()).toBe(saved);
  });

  it("names what is missing when the game has never run for the account, and shows Steam's refusal", async () => {
    showScreen({ ...found, steam_id: null, userdata_cfg_path: null });
    fireEvent.click(screen.getByRole("button", { name: "Сохранить в Steam" }));
    expect(toast.error).toHaveBeenCalledWith("В Steam ещё нет профиля CS2 (userdata/<id>/730) — запустите CS2 один раз и сохраните снова");
    expect(bridge.setCsLaunchOptions).not.toHaveBeenCalled();

    cleanup();
    bridge.setCsLaunchOptions.mockRejectedValue("Steam запущен — закройте Steam и сохраните снова");
    showScreen(found);
    fireEvent.click(screen.getByRole("button", { name: "Сохранить в Steam" }));
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith("Ошибка сохранения: Steam запущен — закройте Steam и сохраните снова"));
    expect(toast.success).not.toHaveBeenCalled();
  });

  it.each([
    ["no options in Steam", null, null],
    ["empty options", "", "Текущие в Steam: (пусто)"],
  ])("shows %s", async (_name, answer, line) => {
    bridge.getCsLaunchOptions.mockResolvedValue(answer);
    showScreen(found);
    await waitFor(() => expect(bridge.getCsLaunchOptions).toHaveBeenCalled());
    await act(async () => {});
    expect(current()).toBe(line);
    expect(ticked()).toBe(4);
  });

  it("empties the result when every flag is unticked: no copy button, saving disabled", async () => {
    showScreen(found);
    for (const flag of ["-novid", "-nojoy", "+exec autoexec", "+fps_max 0"]) fireEvent.click(checkbox(flag));
    expect(result()).toBe("Нет выбранных опций");
    expect(within(launchPanel()).queryByRole("button", { name: "Копировать" })).toBeNull();
    expect((screen.getByRole("button", { name: "Сохранить в Steam" }) as HTMLButtonElement).disabled).toBe(true);
  });

  it("shows the back end's text when saving fails, and 'Сохранение...' while it runs", async () => {
    const save = deferred<null>();
    bridge.setCsLaunchOptions.mockImplementation(() => save.promise.then(() => Promise.reject("localconfig.vdf not found at /x")));
    showScreen(found);
    fireEvent.click(screen.getByRole("button", { name: "Сохранить в Steam" }));
    const busy = await screen.findByRole("button", { name: "Сохранение..." });
    expect((busy as HTMLButtonElement).disabled).toBe(true);
    await act(async () => save.resolve(null));
    expect(toast.error).toHaveBeenCalledWith("Ошибка сохранения: localconfig.vdf not found at /x");
    expect(screen.getByRole("button", { name: "Сохранить в Steam" })).toBeTruthy();
  });

  it("replaces the player's ticks with a read that ends later, and ignores a failed read", async () => {
    const read = deferred<string>();
    bridge.getCsLaunchOptions.mockReturnValue(read.promise);
    showScreen(found);
    fireEvent.click(checkbox("-threads 8"));
    await act(async () => read.resolve("+exec autoexec"));
    expect(result()).toBe("+exec autoexec");

    cleanup();
    bridge.getCsLaunchOptions.mockRejectedValue("Steam is gone");
    showScreen(found);
    await act(async () => {});
    expect(current()).toBeNull();
    expect(result()).toBe("-novid -nojoy +exec autoexec +fps_max 0");
    expect(toast.error).not.toHaveBeenCalled();
  });

  it("without a found game hides saving and does not read Steam", async () => {
    showScreen(notFound);
    await act(async () => {});
    expect(screen.queryByRole("button", { name: "Сохранить в Steam" })).toBeNull();
    expect(bridge.getCsLaunchOptions).not.toHaveBeenCalled();
    expect(within(launchPanel()).getByRole("note").textContent).toContain(
      "CS2 не найден — скопируй вручную в Steam → Библиотека → CS2 → Свойства.",
    );
    expect(screen.getByText("CS2 не обнаружен")).toBeTruthy();
  });
});

describe("backups card", () => {
  it("lists the backups with size and restores one into the game's folder", async () => {
    bridge.listBackups.mockResolvedValue([backup("autoexec_1700000100.cfg", 1536), backup("autoexec_1700000000.cfg", 512)]);
    showScreen(found);
    const rows = await within(backupsCard()).findAllByRole("listitem");
    expect(rows.map((row) => row.textContent)).toEqual([
      "autoexec_1700000100.cfgunknown · 1.5 KBВосстановить",
      "autoexec_1700000000.cfgunknown · 512 BВосстановить",
    ]);

    const restore = deferred<null>();
    bridge.restoreBackup.mockReturnValue(restore.promise);
    fireEvent.click(within(rows[1]).getByRole("button"));
    expect((within(rows[1]).getByRole("button") as HTMLButtonElement).disabled).toBe(true);
    expect((within(rows[0]).getByRole("button") as HTMLButtonElement).disabled).toBe(false);
    await act(async () => restore.resolve(null));
    expect(bridge.restoreBackup).toHaveBeenCalledWith("/data/backups/autoexec_1700000000.cfg", found.cfg_path);
    expect(toast.success).toHaveBeenCalledWith("Восстановлено из autoexec_1700000000.cfg");
    expect((within(rows[1]).getByRole("button") as HTMLButtonElement).disabled).toBe(false);
    expect(bridge.listBackups).toHaveBeenCalledTimes(1);
  });

  it("shows a failed restore's text and keeps the list when a reload fails", async () => {
    bridge.listBackups.mockResolvedValueOnce([backup("autoexec_1.cfg", 10)]).mockRejectedValueOnce("denied");
    bridge.restoreBackup.mockRejectedValue("Restore failed: No space left on device (os error 28)");
    showScreen(found);
    const row = await within(backupsCard()).findByRole("listitem");
    fireEvent.click(within(row).getByRole("button"));
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith("Restore failed: No space left on device (os error 28)"));

    fireEvent.click(within(backupsCard()).getByRole("button", { name: "Резервные копии" }));
    await waitFor(() => expect(bridge.listBackups).toHaveBeenCalledTimes(2));
    await act(async () => {});
    expect(within(backupsCard()).getAllByRole("listitem")).toHaveLength(1);
    expect((within(backupsCard()).getByRole("button", { name: "Резервные копии" }) as HTMLButtonElement).disabled).toBe(false);
  });

  it("disables restoring without a found game and shows the empty texts while the list loads", async () => {
    const listing = deferred<BackupFileInfo[]>();
    bridge.listBackups.mockReturnValue(listing.promise);
    showScreen(notFound);
    expect(within(backupsCard()).getByText("Нет резервных копий")).toBeTruthy();
    expect((within(backupsCard()).getByRole("button", { name: "Резервные копии" }) as HTMLButtonElement).disabled).toBe(true);
    await act(async () => listing.resolve([backup("autoexec_1.cfg", 10)]));
    expect((within(backupsCard()).getByRole("button", { name: "Восстановить" }) as HTMLButtonElement).disabled).toBe(true);
  });
});
