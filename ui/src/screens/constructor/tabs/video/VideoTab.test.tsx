import { cleanup, configure, fireEvent, render, screen, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { sampleHardwareAnalysis } from "../../../../../fake-host/samples/hardware.mjs";
import type { Cs2Installation, VideoRecommendation } from "../../../../bridge/types";
import { EMPTY_APP_DATA, useAppDataStore } from "../../../../stores/appDataStore";
import { DEFAULT_GAME_SETTINGS, useGameSettingsStore } from "../../../../stores/gameSettingsStore";
import { VideoTab } from "./VideoTab";

const bridge = vi.hoisted(() => ({ writeVideoConfig: vi.fn(), recommendVideoSettings: vi.fn() }));
vi.mock("../../../../bridge/commandBridge", () => ({ CommandBridge: bridge }));
const toast = vi.hoisted(() => ({ success: vi.fn(), error: vi.fn() }));
vi.mock("sonner", () => ({ toast }));

configure({ asyncUtilTimeout: 10_000 });

const FOLDER = "/home/p/.steam/userdata/42/730/local/cfg";
const found = (userdata: string | null): Cs2Installation =>
  ({ found: true, cfg_path: "/game/cfg", userdata_cfg_path: userdata, steam_id: "42", steam_profiles: [] }) as unknown as Cs2Installation;

/** The text a toast was given, its value included. */
function toasted(mock: ReturnType<typeof vi.fn>): string {
  const { container, unmount } = render(<>{mock.mock.calls.at(-1)?.[0] as ReactNode}</>);
  const text = container.textContent ?? "";
  unmount();
  return text;
}

beforeEach(() => {
  vi.clearAllMocks();
  useAppDataStore.setState({ ...EMPTY_APP_DATA });
  useGameSettingsStore.setState({ video: { ...DEFAULT_GAME_SETTINGS.video } });
});
afterEach(cleanup);

describe("writing the video file", () => {
  const writeButton = () => screen.getByRole("button", { name: "Записать в cs2_video.txt" });

  it("is disabled until the game is found", () => {
    render(<VideoTab />);
    expect((writeButton() as HTMLButtonElement).disabled).toBe(true);
  });

  it("says the game was not found without a profile folder and calls nothing", () => {
    useAppDataStore.setState({ cs2Detection: found(null) });
    render(<VideoTab />);
    fireEvent.click(writeButton());
    expect(toasted(toast.error)).toBe("CS2 не найден");
    expect(bridge.writeVideoConfig).not.toHaveBeenCalled();
  });

  it("writes the whole section into the profile folder and names the file", async () => {
    useAppDataStore.setState({ cs2Detection: found(FOLDER) });
    bridge.writeVideoConfig.mockResolvedValue(`${FOLDER}/cs2_video.txt`);
    render(<VideoTab />);
    fireEvent.click(screen.getByRole("button", { name: "1280×960 (4:3)" }));
    fireEvent.click(writeButton());
    await waitFor(() => expect(toast.success).toHaveBeenCalled());
    const [folder, config] = bridge.writeVideoConfig.mock.calls[0];
    expect(folder).toBe(FOLDER);
    expect(config).toMatchObject({ resolution_width: 1280, resolution_height: 960, aspect_ratio_mode: 0, refresh_rate: 144 });
    expect(Object.keys(config)).toHaveLength(20);
    expect(toasted(toast.success)).toBe(`Видео настройки записаны → ${FOLDER}/cs2_video.txt`);
  });

  it("shows a failure's text and leaves the settings as they were", async () => {
    useAppDataStore.setState({ cs2Detection: found(FOLDER) });
    bridge.writeVideoConfig.mockRejectedValue("Write failed: No space left on device (os error 28)");
    render(<VideoTab />);
    fireEvent.click(writeButton());
    await waitFor(() => expect(toast.error).toHaveBeenCalled());
    expect(toasted(toast.error)).toBe("Write failed: No space left on device (os error 28)");
    expect(useGameSettingsStore.getState().video).toEqual(DEFAULT_GAME_SETTINGS.video);
    expect((writeButton() as HTMLButtonElement).disabled).toBe(false);
  });
});

describe("the hardware recommendation", () => {
  const recommendation = (config: VideoRecommendation["config"]): VideoRecommendation => ({
    config,
    preset_name: "Low",
    reasons: [{ setting: "Базовый пресет", value: "Low", reason: "Оценка железа: 30 / 100" }],
    warnings: [],
  });

  it("is not offered without a hardware analysis", () => {
    render(<VideoTab />);
    expect(screen.queryByRole("button", { name: "Рекомендации по железу" })).toBeNull();
    screen.getByText("Зайдите на страницу «Железо» для анализа — рекомендации по железу станут доступны");
  });

  it("applies only the fields the recommendation holds and names the preset", async () => {
    useAppDataStore.setState({ hardwareData: sampleHardwareAnalysis() });
    bridge.recommendVideoSettings.mockResolvedValue(recommendation({ shadow_quality: 1, resolution_width: 800 }));
    render(<VideoTab />);
    fireEvent.click(screen.getByRole("button", { name: "Рекомендации по железу" }));
    fireEvent.click(await screen.findByRole("button", { name: "Применить" }));
    expect(useGameSettingsStore.getState().video).toEqual({ ...DEFAULT_GAME_SETTINGS.video, shadowQuality: 1 });
    expect(toasted(toast.success)).toBe("Применён пресет Low");
    screen.getByRole("button", { name: "Рекомендации по железу" });
  });

  it("shows a failed request and keeps the button", async () => {
    useAppDataStore.setState({ hardwareData: sampleHardwareAnalysis() });
    bridge.recommendVideoSettings.mockRejectedValue("invalid args `analysis`");
    render(<VideoTab />);
    fireEvent.click(screen.getByRole("button", { name: "Рекомендации по железу" }));
    await waitFor(() => expect(toast.error).toHaveBeenCalled());
    expect(toasted(toast.error)).toBe("Ошибка рекомендации: invalid args `analysis`");
    await screen.findByRole("button", { name: "Рекомендации по железу" });
  });
});
