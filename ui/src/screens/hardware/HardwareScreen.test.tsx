import { cleanup, configure, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { sampleHardwareAnalysis } from "../../../fake-host/samples/hardware.mjs";
import type { HardwareAnalysis, HardwareIssue } from "../../bridge/types";
import { EMPTY_APP_DATA, useAppDataStore } from "../../stores/appDataStore";
import { DEFAULT_GAME_SETTINGS, useGameSettingsStore } from "../../stores/gameSettingsStore";
import { HardwareScreen } from "./HardwareScreen";

const bridge = vi.hoisted(() => ({ analyzeHardware: vi.fn(), recommendVideoSettings: vi.fn() }));
vi.mock("../../bridge/commandBridge", () => ({ CommandBridge: bridge }));

// The suite shares the machine with the rest of the build's tests.
configure({ asyncUtilTimeout: 10_000 });

const okIssue = (title: string): HardwareIssue => ({ severity: "ok", component: "ram", title, description: "", fixes: [] });

beforeEach(() => {
  vi.clearAllMocks();
  useAppDataStore.setState({ ...EMPTY_APP_DATA });
  useGameSettingsStore.setState({ video: { ...DEFAULT_GAME_SETTINGS.video } });
});
afterEach(cleanup);

describe("analysis", () => {
  it("runs once on the first visit and keeps the analysis for the next", async () => {
    bridge.analyzeHardware.mockResolvedValue(sampleHardwareAnalysis());
    const first = render(<HardwareScreen />);
    await screen.findByText("Мощная система для CS2.");
    first.unmount();
    render(<HardwareScreen />);
    await screen.findByText("Мощная система для CS2.");
    expect(bridge.analyzeHardware).toHaveBeenCalledTimes(1);
  });

  it("shows the analysis under way in its first frame and asks the back end after that frame", async () => {
    bridge.analyzeHardware.mockReturnValue(new Promise(() => {}));
    render(<HardwareScreen />);
    expect(screen.getByText("Анализ железа...")).toBeTruthy();
    expect(bridge.analyzeHardware).not.toHaveBeenCalled();
    await waitFor(() => expect(bridge.analyzeHardware).toHaveBeenCalledTimes(1));
    expect(screen.getByText("Анализ железа...")).toBeTruthy();
  });

  it("shows a failed rescan over the older analysis until a retry succeeds", async () => {
    useAppDataStore.setState({ hardwareData: sampleHardwareAnalysis() });
    bridge.analyzeHardware.mockRejectedValueOnce("No CPU found");
    render(<HardwareScreen />);
    fireEvent.click(screen.getByRole("button", { name: "Пересканировать" }));
    await screen.findByText("Ошибка: No CPU found");
    expect(screen.queryByText("Мощная система для CS2.")).toBeNull();

    bridge.analyzeHardware.mockResolvedValueOnce({ ...sampleHardwareAnalysis(), summary: "Снова в строю" });
    fireEvent.click(screen.getByRole("button", { name: "Попробовать снова" }));
    await screen.findByText("Снова в строю");
    expect(useAppDataStore.getState().hardwareError).toBeNull();
  });
});

describe("results", () => {
  const show = (analysis: HardwareAnalysis) => {
    useAppDataStore.setState({ hardwareData: analysis });
    render(<HardwareScreen />);
  };

  it("hides only the graphics card without a graphics profile", () => {
    show({ ...sampleHardwareAnalysis(), gpu: null });
    const cards = screen.getAllByRole("region").map((card) => card.getAttribute("aria-label"));
    expect(cards).toEqual(["Процессор", "Оперативная память", "Хранилище", "Совместимость компонентов"]);
  });

  it("shows the memory's clocks, layout and profile as unknown when no module was read", () => {
    const ram = { ...sampleHardwareAnalysis().ram, modules: [], total_mb: 24064, channel_mode: "Unknown", running_mhz: 0, xmp_rated_mhz: 0 };
    show({ ...sampleHardwareAnalysis(), ram });
    const card = within(screen.getByRole("region", { name: "Оперативная память" }));
    expect(card.getByText("24 ГБ")).toBeTruthy();
    expect(card.getAllByText("Неизвестно")).toHaveLength(4);
    expect(card.queryByText(/0 МГц|Включён|Выключен/)).toBeNull();
  });

  it("heads a list of only ok issues with their number and shows no card and no all-clear box", () => {
    show({ ...sampleHardwareAnalysis(), issues: [okIssue("a"), okIssue("b")] });
    expect(screen.getByText("Диагностика — 2 проблемы")).toBeTruthy();
    expect(screen.queryAllByRole("article")).toEqual([]);
    expect(screen.queryByText("Железо настроено оптимально")).toBeNull();
  });

  it("opens critical issues at first and folds the others", () => {
    const issue = (severity: "critical" | "info", title: string): HardwareIssue => ({
      severity,
      component: "storage",
      title,
      description: `${title}: описание`,
      fixes: ["Сделать раз", "Сделать два"],
    });
    show({ ...sampleHardwareAnalysis(), issues: [issue("info", "Инфо-заметка"), issue("critical", "Диск умирает")] });
    const critical = screen.getByRole("article", { name: "Диск умирает" });
    const info = screen.getByRole("article", { name: "Инфо-заметка" });
    expect(screen.getAllByRole("article")).toEqual([critical, info]);
    expect(within(critical).getByText("Как исправить:")).toBeTruthy();
    expect(within(critical).getByText("2.")).toBeTruthy();
    expect(within(info).queryByText("Инфо-заметка: описание")).toBeNull();
    fireEvent.click(within(info).getByRole("button"));
    expect(within(info).getByText("Инфо-заметка: описание")).toBeTruthy();
  });
});

describe("video settings by hardware", () => {
  it("sends the held analysis and copies only the recommended fields into the video section", async () => {
    const analysis = sampleHardwareAnalysis();
    bridge.recommendVideoSettings.mockResolvedValue({
      config: { texture_detail: 3, msaa_samples: 8, resolution_width: 2560, shader_quality: null },
      preset_name: "Ultra",
      reasons: [{ setting: "msaa_samples", value: "8", reason: "Запас по видеопамяти" }],
      warnings: ["Проверь охлаждение"],
    });
    useAppDataStore.setState({ hardwareData: analysis });
    render(<HardwareScreen />);
    fireEvent.click(screen.getByRole("button", { name: "Подобрать видеонастройки" }));
    await screen.findByText("Пресет: Ultra");
    expect(bridge.recommendVideoSettings).toHaveBeenCalledWith(analysis);
    expect(screen.getByText("Запас по видеопамяти").parentElement?.textContent).toBe("→ 8: Запас по видеопамяти");

    fireEvent.click(screen.getByRole("button", { name: "Применить в Конструкторе" }));
    expect(useGameSettingsStore.getState().video).toEqual({ ...DEFAULT_GAME_SETTINGS.video, textureDetail: 3, msaaSamples: 8 });
    expect(screen.queryByText("Пресет: Ultra")).toBeNull();
  });

  it("shows a failed recommendation under the button", async () => {
    bridge.recommendVideoSettings.mockRejectedValue("invalid args `analysis` for command `recommend_video_settings`: boom");
    useAppDataStore.setState({ hardwareData: sampleHardwareAnalysis() });
    render(<HardwareScreen />);
    fireEvent.click(screen.getByRole("button", { name: "Подобрать видеонастройки" }));
    await screen.findByText(/^invalid args `analysis`/);
    await waitFor(() => expect(screen.getByRole("button", { name: "Подобрать видеонастройки" })).toBeTruthy());
  });
});
