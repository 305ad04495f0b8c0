import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { BottleneckReport, DeepAnalysisReport, ProcessInfo } from "../../bridge/types";
import { AnalyzerScreen } from "./AnalyzerScreen";
import { session, stats } from "./testing/fixtures";

const bridge = vi.hoisted(() => ({
  getRealtimeStats: vi.fn(),
  analyzeBottleneck: vi.fn(),
  recordFrame: vi.fn(),
  getTopProcesses: vi.fn(),
  startRecording: vi.fn(),
  stopRecording: vi.fn(),
  isRecording: vi.fn(),
  deepAnalyze: vi.fn(),
  listSessions: vi.fn(),
  loadSession: vi.fn(),
  deleteSession: vi.fn(),
}));
vi.mock("../../bridge/commandBridge", () => ({ CommandBridge: bridge }));

const verdict: BottleneckReport = {
  bottleneck: "gpu",
  severity: 0.42,
  title: "Упор в видеокарту",
  description: "Видеокарта загружена полностью.",
  recommendations: ["Снизь тени"],
  cs2_settings: [{ cvar: "r_shadows", current_hint: "high", recommended_value: "0", reason: "дешевле" }],
};
const deepReport: DeepAnalysisReport = {
  health_score: 100,
  critical_count: 0,
  warning_count: 0,
  info_count: 0,
  summary: "Всё хорошо.",
  issues: [],
};
const processes: ProcessInfo[] = [
  { pid: 1, name: "cs2", cpu_pct: 38.46, ram_mb: 3900, is_known_interferer: false, interferer_reason: null },
  { pid: 2, name: "chrome", cpu_pct: 9.2, ram_mb: 1850, is_known_interferer: true, interferer_reason: "Браузер мешает" },
];

/** A moment that opens a five-second verdict period. */
const PERIOD_START = 1_700_000_000_000;

const flush = () => act(() => vi.advanceTimersByTimeAsync(0));
const tick = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));
const recordButton = () => screen.getByRole("button", { name: /Запись сессии|Стоп/ });

async function showScreen() {
  render(<AnalyzerScreen />);
  // A few frames: a first showing draws the tab's content after its first frame.
  await tick(50);
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["setInterval", "clearInterval", "setTimeout", "clearTimeout", "requestAnimationFrame", "cancelAnimationFrame", "Date"] });
  vi.setSystemTime(PERIOD_START);
  vi.clearAllMocks();
  bridge.getRealtimeStats.mockImplementation(async () => stats({ timestamp_ms: Date.now() }));
  bridge.analyzeBottleneck.mockResolvedValue(verdict);
  bridge.recordFrame.mockResolvedValue(false);
  bridge.getTopProcesses.mockResolvedValue(processes);
  bridge.isRecording.mockResolvedValue(false);
  bridge.listSessions.mockResolvedValue([]);
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("analyzer screen", () => {
  it("samples at once and every second, and asks for a verdict once every five seconds", async () => {
    await showScreen();
    expect(screen.getByTestId("live-indicator").textContent).toBe("В эфире");
    expect(bridge.getRealtimeStats).toHaveBeenCalledTimes(1);
    expect(bridge.analyzeBottleneck).toHaveBeenCalledTimes(1);
    const processor = screen.getByRole("region", { name: "Процессор" });
    expect(within(processor).getByTestId("metric-primary").textContent).toBe("42%");
    expect(screen.getByRole("region", { name: "Текущая нагрузка" }).textContent).toContain("Disk Read 13 MB/s");
    const panel = screen.getByTestId("bottleneck-panel");
    expect(panel.className).toContain("border-blue-500/30");
    expect(panel.textContent).toContain("42%критичность");
    expect(panel.textContent).toContain("r_shadows");

    await tick(1000);
    expect(bridge.getRealtimeStats).toHaveBeenCalledTimes(2);
    expect(bridge.analyzeBottleneck).toHaveBeenCalledTimes(1);
    await tick(4000);
    expect(bridge.getRealtimeStats).toHaveBeenCalledTimes(6);
    expect(bridge.analyzeBottleneck).toHaveBeenCalledTimes(2);
    expect(bridge.recordFrame).not.toHaveBeenCalled();
  });

  it("keeps the last values when a sample fails, and skips a tick while a sample is pending", async () => {
    await showScreen();
    bridge.getRealtimeStats.mockRejectedValueOnce("poisoned lock: another task failed inside");
    await tick(1000);
    expect(within(screen.getByRole("region", { name: "Процессор" })).getByTestId("metric-primary").textContent).toBe("42%");
    expect(screen.queryByRole("alert")).toBeNull();

    let answer!: () => void;
    bridge.getRealtimeStats.mockImplementationOnce(() => new Promise((resolve) => (answer = () => resolve(stats()))));
    await tick(1000);
    const calls = bridge.getRealtimeStats.mock.calls.length;
    await tick(3000);
    expect(bridge.getRealtimeStats).toHaveBeenCalledTimes(calls);
    answer();
    await tick(1000);
    expect(bridge.getRealtimeStats).toHaveBeenCalledTimes(calls + 1);
  });

  it("shows the processes with their interferers and polls them every five seconds", async () => {
    await showScreen();
    const panel = screen.getByRole("region", { name: "Запущенные процессы" });
    expect(panel.textContent).toContain("1 мешают CS2");
    expect(panel.textContent).toContain("Браузер мешает");
    expect(within(panel).getByRole("list", { name: "Топ по CPU" }).textContent).toContain("38.5%3900 МБ");
    // A read in the background spins nothing; the one asked for spins until it is answered.
    const spinning = () => panel.querySelector(".animate-spin") !== null;
    let answer!: () => void;
    bridge.getTopProcesses.mockImplementation(() => new Promise((resolve) => (answer = () => resolve(processes))));
    await tick(5000);
    expect(bridge.getTopProcesses).toHaveBeenCalledTimes(2);
    expect(spinning()).toBe(false);
    answer();
    await flush();
    fireEvent.click(within(panel).getByRole("button", { name: "Обновить" }));
    await flush();
    expect(bridge.getTopProcesses).toHaveBeenCalledTimes(3);
    expect(spinning()).toBe(true);
    answer();
    await flush();
    expect(spinning()).toBe(false);
  });

  it("records one frame per sample and, when stopped, shows the sessions with the new one", async () => {
    const saved = session({ id: "session_1700000000000" }, []);
    bridge.startRecording.mockResolvedValue(saved.info.id);
    bridge.stopRecording.mockResolvedValue(saved);
    await showScreen();

    fireEvent.click(recordButton());
    await flush();
    expect(recordButton().textContent).toBe("Стоп");
    expect(screen.getByText(/^Запись идёт/)).toBeTruthy();
    await tick(1000);
    expect(bridge.recordFrame).toHaveBeenCalledTimes(1);
    expect(bridge.recordFrame).toHaveBeenCalledWith(await bridge.getRealtimeStats.mock.results[1].value);

    bridge.listSessions.mockResolvedValue([saved.info]);
    fireEvent.click(recordButton());
    await flush();
    expect(recordButton().textContent).toBe("Запись сессии");
    expect(screen.queryByText(/^Запись идёт/)).toBeNull();
    expect(screen.getByRole("tab", { name: "Записи" }).getAttribute("aria-selected")).toBe("true");
    expect(screen.getByTestId("sessions-count").textContent).toBe("1 сохранённых сессий");
    await tick(1000);
    expect(bridge.recordFrame).toHaveBeenCalledTimes(1);
  });

  it("shows a failed start in the error box until the next start", async () => {
    bridge.startRecording.mockRejectedValueOnce("Recording already in progress").mockResolvedValueOnce("session_2");
    await showScreen();
    fireEvent.click(recordButton());
    await flush();
    expect(screen.getByRole("alert").textContent).toBe("Recording already in progress");
    expect(recordButton().textContent).toBe("Запись сессии");
    fireEvent.click(recordButton());
    await flush();
    expect(screen.queryByRole("alert")).toBeNull();
    expect(recordButton().textContent).toBe("Стоп");
  });

  it("shows why the recorder refused a frame until it takes one again", async () => {
    bridge.startRecording.mockResolvedValue("session_1");
    bridge.recordFrame.mockRejectedValueOnce("No active recording").mockResolvedValue(false);
    await showScreen();
    fireEvent.click(recordButton());
    await flush();
    await tick(1000);
    expect(screen.getByRole("alert").textContent).toBe("No active recording");
    await tick(1000);
    expect(bridge.recordFrame).toHaveBeenCalledTimes(2);
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("says when a recording is full, sends it no more frames and still saves it on stop", async () => {
    const saved = session({ id: "session_1700000000000" }, []);
    bridge.startRecording.mockResolvedValue(saved.info.id);
    bridge.stopRecording.mockResolvedValue(saved);
    bridge.recordFrame.mockResolvedValue(null);
    await showScreen();
    fireEvent.click(recordButton());
    await flush();
    await tick(1000);
    expect(bridge.recordFrame).toHaveBeenCalledTimes(1);
    expect(screen.getByText(/^Запись заполнена/)).toBeTruthy();
    expect(screen.queryByText(/^Запись идёт/)).toBeNull();
    await tick(3000);
    expect(bridge.recordFrame).toHaveBeenCalledTimes(1);
    expect(bridge.getRealtimeStats).toHaveBeenCalledTimes(5);

    fireEvent.click(recordButton());
    await flush();
    expect(bridge.stopRecording).toHaveBeenCalledTimes(1);
    expect(screen.queryByText(/^Запись заполнена/)).toBeNull();
    expect(screen.getByRole("tab", { name: "Записи" }).getAttribute("aria-selected")).toBe("true");
  });

  it("picks up a recording the back end still holds, also after a stop that could not save it", async () => {
    bridge.isRecording.mockResolvedValue(true);
    bridge.stopRecording.mockRejectedValue("Permission denied (os error 13)");
    await showScreen();
    expect(recordButton().textContent).toBe("Стоп");
    await tick(1000);
    expect(bridge.recordFrame).toHaveBeenCalledTimes(1);

    fireEvent.click(recordButton());
    await flush();
    expect(screen.getByRole("alert").textContent).toBe("Permission denied (os error 13)");
    expect(recordButton().textContent).toBe("Стоп");
    expect(screen.getByRole("tab", { name: "Мониторинг" }).getAttribute("aria-selected")).toBe("true");
  });

  it("runs a deep analysis on a fresh sample and the current (maybe empty) process list", async () => {
    bridge.getTopProcesses.mockReturnValue(new Promise(() => undefined));
    bridge.deepAnalyze.mockResolvedValue(deepReport);
    await showScreen();
    fireEvent.click(screen.getByRole("tab", { name: "Глубокий анализ" }));
    expect(screen.getByText("Нажмите «Запустить анализ»")).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Запустить анализ" }));
    await flush();
    const [sample, sentProcesses] = bridge.deepAnalyze.mock.calls[0];
    expect(sample).toEqual(await bridge.getRealtimeStats.mock.results.at(-1)!.value);
    expect(sentProcesses).toEqual([]);
    expect(screen.getByTestId("health-score").textContent).toBe("100");
    expect(screen.getByText("Всё в порядке")).toBeTruthy();

    bridge.getRealtimeStats.mockRejectedValueOnce("poisoned lock: another task failed inside");
    fireEvent.click(screen.getByRole("button", { name: "Запустить анализ" }));
    await flush();
    expect(screen.getByRole("alert").textContent).toBe("poisoned lock: another task failed inside");
    expect(screen.getByTestId("health-score").textContent).toBe("100");
  });

  it("opens issue cards, critical first", async () => {
    bridge.deepAnalyze.mockResolvedValue({
      ...deepReport,
      health_score: 45,
      critical_count: 1,
      info_count: 1,
      issues: [
        { severity: "info", category: "memory", title: "Память", description: "Хватает.", fixes: [] },
        { severity: "critical", category: "thermal cpu", title: "Перегрев", description: "Горячо.", fixes: ["Почисти кулер"] },
      ],
    });
    await showScreen();
    fireEvent.click(screen.getByRole("tab", { name: "Глубокий анализ" }));
    fireEvent.click(screen.getByRole("button", { name: "Запустить анализ" }));
    await flush();
    expect(screen.getByText("Плохо")).toBeTruthy();
    const cards = screen.getAllByRole("article");
    expect(cards.map((card) => card.textContent)).toEqual(["КритичноThermal CpuПерегрев", "РекомендацияMemoryПамять"]);
    fireEvent.click(within(cards[0]).getByRole("button"));
    expect(cards[0].textContent).toContain("Как исправитьПочисти кулер");
  });

  it("stops sampling when left", async () => {
    const view = render(<AnalyzerScreen />);
    await flush();
    view.unmount();
    await tick(10_000);
    expect(bridge.getRealtimeStats).toHaveBeenCalledTimes(1);
    expect(bridge.getTopProcesses).toHaveBeenCalledTimes(1);
  });
});

