import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { SessionData } from "../../../bridge/types";
import { frame, session, sessionInfo } from "../testing/fixtures";
import { SessionsView } from "./SessionsView";

const bridge = vi.hoisted(() => ({ listSessions: vi.fn(), loadSession: vi.fn(), deleteSession: vi.fn() }));
vi.mock("../../../bridge/commandBridge", () => ({ CommandBridge: bridge }));

const flush = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));

const clean = sessionInfo({ id: "session_2", started_at: new Date(2026, 2, 4, 21, 5).getTime() });
const stuttery = sessionInfo({
  id: "session_1",
  frame_count: 30,
  stutter_count: 6,
  duration_ms: 95_000,
  stutter_causes: { gpu_stall: 1, cpu_spike: 3, starter: 1, os_jitter: 1, pagefile_hit: 1, none: 2 },
});

async function showList(list = [clean, stuttery]) {
  bridge.listSessions.mockResolvedValue(list);
  render(<SessionsView />);
  await flush();
}

async function open(data: SessionData) {
  bridge.loadSession.mockResolvedValue(data);
  await showList([data.info]);
  fireEvent.click(screen.getByRole("button", { name: "Просмотр" }));
  await flush();
}

beforeEach(() => {
  vi.clearAllMocks();
  bridge.deleteSession.mockResolvedValue(null);
});
afterEach(cleanup);

describe("session list", () => {
  it("shows each session's summary, stutters and top four causes", async () => {
    await showList();
    expect(screen.getByTestId("sessions-count").textContent).toBe("2 сохранённых сессий");
    const cleanCard = screen.getByRole("article", { name: "session_2" });
    expect(cleanCard.textContent).toContain("04.03.2026, 21:05");
    expect(cleanCard.textContent).toContain("✓ Нет фризов");
    expect(cleanCard.textContent).toContain("CPU ср. 40% / макс 70%");
    expect(cleanCard.textContent).toContain("GPU ср. 81% / макс 95%");
    expect(cleanCard.textContent).toContain("RAM пик 17.6 ГБ");
    expect(cleanCard.textContent).not.toContain("Фризов:");

    const card = screen.getByRole("article", { name: "session_1" });
    expect(within(card).getByText("6 фризов").className).toContain("text-red-400");
    expect(card.textContent).toContain("1m 35s");
    expect(card.textContent).toContain("Фризов: 20.0%");
    expect(within(card).getAllByTestId("cause-chip").map((chip) => chip.textContent)).toEqual([
      "CPU spike×3",
      "GPU stall",
      "Стартер",
      "OS jitter",
    ]);
  });

  it("shows the empty state, and reloads on refresh", async () => {
    await showList([]);
    expect(screen.getByTestId("sessions-count").textContent).toBe("Нет сохранённых сессий");
    expect(screen.getByText("Нет записей")).toBeTruthy();
    bridge.listSessions.mockResolvedValue([clean]);
    fireEvent.click(screen.getByRole("button", { name: "Обновить" }));
    await flush();
    expect(screen.getByTestId("sessions-count").textContent).toBe("1 сохранённых сессий");
  });

  it("keeps the list when a reload fails", async () => {
    await showList([clean]);
    bridge.listSessions.mockRejectedValue("No such file or directory (os error 2)");
    fireEvent.click(screen.getByRole("button", { name: "Обновить" }));
    await flush();
    expect(screen.getByTestId("sessions-count").textContent).toBe("1 сохранённых сессий");
    expect((screen.getByRole("button", { name: "Обновить" }) as HTMLButtonElement).disabled).toBe(false);
  });

  it("deletes at once; a failed delete keeps the session", async () => {
    await showList();
    fireEvent.click(within(screen.getByRole("article", { name: "session_2" })).getByRole("button", { name: "Удалить" }));
    await flush();
    expect(bridge.deleteSession).toHaveBeenCalledWith("session_2");
    expect(screen.queryByRole("article", { name: "session_2" })).toBeNull();

    bridge.deleteSession.mockRejectedValue("Permission denied (os error 13)");
    const remove = within(screen.getByRole("article", { name: "session_1" })).getByRole("button", { name: "Удалить" });
    fireEvent.click(remove);
    await flush();
    expect(screen.getByRole("article", { name: "session_1" })).toBeTruthy();
    expect((remove as HTMLButtonElement).disabled).toBe(false);
  });

  it("opens nothing when a session cannot be loaded", async () => {
    bridge.loadSession.mockRejectedValue("expected value at line 1 column 1");
    await showList([clean]);
    fireEvent.click(screen.getByRole("button", { name: "Просмотр" }));
    await flush();
    expect(bridge.loadSession).toHaveBeenCalledWith("session_2");
    expect(screen.getByRole("article", { name: "session_2" })).toBeTruthy();
    expect((screen.getByRole("button", { name: "Просмотр" }) as HTMLButtonElement).disabled).toBe(false);
  });
});

describe("opened session", () => {
  const stutterFrames = [
    frame(0, { frame_time_ms: 300 }),
    frame(1000),
    frame(2000, { frame_time_ms: 60, is_stutter: true, stutter_cause: "cpu_spike", stutter_reason: "Скачок", cpu_pct: 97.6, nvme_temp: 72.4 }),
    frame(3000, { frame_time_ms: 50, is_stutter: true, stutter_cause: "gpu_stall", stutter_reason: null, gpu_pct: null }),
    frame(4000),
  ];
  const stutterSession = session(
    {
      duration_ms: 4000,
      stutter_count: 2,
      p99_frame_ms: 60,
      max_frame_ms: 60,
      jitter_ms: 20.4,
      stutter_causes: { cpu_spike: 3, gpu_stall: 1 },
      peak_disk_read_mbps: 12.4,
      avg_nvme_temp: 71.2,
    },
    stutterFrames,
  );

  it("shows tiles, causes, chart, moments and the action plan", async () => {
    await open(stutterSession);
    expect(screen.getByText("5 кадров · 2 фризов")).toBeTruthy();
    const diskPeak = screen.getByTestId("disk-peak");
    expect(diskPeak.textContent).toBe("Пиковый диск: 12 MB/s · NVMe ср.: 71°C");
    expect(diskPeak.querySelector(".text-orange-400")).not.toBeNull();
    expect(screen.getByText("avg 30ms · P99 60ms · max 60ms · jitter 20ms")).toBeTruthy();
    expect(screen.queryAllByTestId("frame-spike")).toHaveLength(0);
    const moments = screen.getAllByTestId("stutter-moment").map((moment) => moment.textContent);
    expect(moments[0]).toContain("CPU spiket=2s60ms");
    expect(moments[0]).toContain("CPU 98%GPU 80%Disk 2 MB/s↑NVMe 72°C");
    expect(moments[1]).toContain("GPU 0%");
    expect(moments[1]).toContain("обновите драйвер NVIDIA");
    expect(screen.getAllByTestId("timeline-stutter").map((line) => line.getAttribute("title"))).toEqual([
      "[CPU spike] Скачок",
      "[GPU stall] ",
    ]);
    expect(screen.queryByTestId("load-band")).toBeNull();
    expect(screen.getByTestId("timeline-legend").textContent).not.toContain("Загрузка");

    const plan = screen.getByRole("region", { name: "Что делать — план действий" });
    expect(within(plan).getAllByRole("listitem").map((item) => item.textContent)).toEqual([
      "1.Отключить парковку ядер→ Optimizer",
      "2.Высокий приоритет CS2→ Optimizer",
      "3.Игровой режим Windows→ Optimizer",
      "4.Отключить Game Bar→ Optimizer",
      "5.Отключить Steam Game Recording→ Optimizer",
      "6.Отключить HAGS→ Optimizer",
      "7.NVIDIA Максимальная производительность→ Optimizer",
      "8.Отключить Fullscreen Optimizations→ Optimizer",
      "9.Отключить MPO (Multi-Plane Overlay)→ Optimizer",
    ]);

    fireEvent.click(screen.getByRole("button", { name: "Назад к списку" }));
    expect(screen.getByRole("article", { name: stutterSession.info.id })).toBeTruthy();
  });

  it("a one-frame session has no frame-time chart but one frame on the timeline", async () => {
    await open(session({ duration_ms: 1000 }, [frame(0)]));
    expect(screen.queryByTestId("frame-time-chart")).toBeNull();
    expect(screen.getAllByTestId("timeline-frame")).toHaveLength(1);
  });

  it.each([
    ["only none", { none: 4 }, true],
    ["an empty map", {}, false],
  ])("causes with %s show no chips and no plan", async (_, stutter_causes, heading) => {
    await open(session({ stutter_causes }, [frame(0), frame(1000)]));
    expect(screen.queryByText("Причины фризов") !== null).toBe(heading);
    expect(screen.queryAllByTestId("cause-chip")).toHaveLength(0);
    expect(screen.queryByRole("region", { name: "Что делать — план действий" })).toBeNull();
  });

  it("bands the loading phase of a long session", async () => {
    await open(session({ duration_ms: 180_000 }, [frame(0), frame(1000)]));
    expect(screen.getByTestId("load-band").style.width).toBe("50%");
    expect(screen.getByTestId("timeline-legend").textContent).toContain(" Загрузка");
  });
});
