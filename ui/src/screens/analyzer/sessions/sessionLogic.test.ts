import { describe, expect, it } from "vitest";
import { frame, session } from "../testing/fixtures";
import { planTweaks, tweakShortLabel } from "./actionPlan";
import { frameTimeChart } from "./frameTimeChart";
import { formatDuration, formatSessionDate, rankedCauses, stutterShare } from "./sessionFormat";
import { causeStyle } from "./stutterCauseStyles";
import { diskBarHeight, loadBandWidth, timelineSegments } from "./timeline";

describe("session formatting", () => {
  it.each([
    [0, "0s"],
    [59_999, "59s"],
    [60_000, "1m 0s"],
    [61_000, "1m 1s"],
    [3_725_000, "62m 5s"],
  ])("formatDuration(%s) is %s", (ms, text) => {
    expect(formatDuration(ms)).toBe(text);
  });

  it("formats a start time as a Russian local date", () => {
    const local = new Date(2026, 0, 5, 9, 7).getTime();
    expect(formatSessionDate(local)).toBe("05.01.2026, 09:07");
  });

  it.each([
    [30, 3, "10.0"],
    [3, 1, "33.3"],
    [30, 0, null],
    [0, 0, null],
  ])("%s frames with %s stutters give the share %s", (frame_count, stutter_count, share) => {
    expect(stutterShare({ frame_count, stutter_count })).toBe(share);
  });

  it("ranks causes by count, keeps the record's order for ties and leaves out none", () => {
    expect(rankedCauses({ none: 9, gpu_stall: 1, cpu_spike: 3, starter: 1 })).toEqual([
      ["cpu_spike", 3],
      ["gpu_stall", 1],
      ["starter", 1],
    ]);
  });

  it("styles an unknown cause like none", () => {
    expect(causeStyle("disk_gremlin")).toMatchObject({ label: "Норма", color: "#6b7280", tip: "" });
    expect(causeStyle("os_jitter").tip).toMatch(/план "Максимальная производительность"$/);
  });
});

describe("action plan", () => {
  it("weights tweaks by the stutters they address, ties in first-met order", () => {
    expect(planTweaks({ cpu_spike: 3, gpu_stall: 1 })).toEqual(
      [
        ["cpu_parking_disabled", 3],
        ["cs2_high_priority", 3],
        ["game_mode_enabled", 3],
        ["game_bar_disabled", 3],
        ["steam_recording_disabled", 3],
        ["hardware_accelerated_gpu_scheduling", 1],
        ["nvidia_performance_mode", 1],
        ["fullscreen_optimizations_disabled", 1],
        ["mpo_disabled", 1],
      ].map(([key, total]) => ({ key, total })),
    );
  });

  it("adds up tweaks shared by several causes", () => {
    expect(planTweaks({ ssd_io_stall: 1, pagefile_hit: 2, starter: 4 }).map(({ key, total }) => `${key}=${total}`)).toEqual([
      "superfetch_disabled=7",
      "timer_resolution_optimized=4",
      "game_mode_enabled=2",
    ]);
  });

  it("is empty for none, zero counts and causes no tweak addresses", () => {
    expect(planTweaks({ none: 5, cpu_spike: 0, thermal_cpu: 2, nvme_thermal: 1, constructor: 1 } as never)).toEqual([]);
  });

  it("names tweaks by their short label, else by the key", () => {
    expect(tweakShortLabel("superfetch_disabled")).toBe("Отключить SysMain");
    expect(tweakShortLabel("nagle_algorithm_disabled")).toBe("nagle_algorithm_disabled");
  });
});

describe("frame-time chart", () => {
  it("needs two frames", () => {
    expect(frameTimeChart([frame(0)])).toBeNull();
  });

  it("places a single timed frame at the left", () => {
    const chart = frameTimeChart([frame(0, { frame_time_ms: 900 }), frame(1000, { frame_time_ms: 8 })]);
    expect(chart).toMatchObject({ points: [{ x: 0, y: 0, value: 8 }], mean: 8, meanY: 0, thresholdY: 0, spikes: [] });
  });

  it("leaves out the first frame and marks values above 2.5 times the mean", () => {
    const times = [500, 4, 4, 4, 4, 40, 4];
    const chart = frameTimeChart(times.map((ms, index) => frame(index * 1000, { frame_time_ms: ms })))!;
    expect(chart.points.map((point) => point.x)).toEqual([0, 120, 240, 360, 480, 600]);
    expect(chart.mean).toBe(10);
    expect(chart.meanY).toBe(60);
    expect(chart.thresholdY).toBe(30);
    expect(chart.spikes).toEqual([{ x: 480, y: 0 }]);
  });

  it("scales to at least 1 ms", () => {
    const chart = frameTimeChart([frame(0), frame(1000, { frame_time_ms: 0 }), frame(2000, { frame_time_ms: 0 })])!;
    expect(chart.points.map((point) => point.y)).toEqual([80, 80]);
  });
});

describe("timeline", () => {
  it.each([
    [30_000, (1000 / 30_000) * 100],
    [400_000, 0.5],
    [0, 0.5],
  ])("a session of %s ms draws each frame %s percent wide", (duration_ms, width) => {
    const [segment] = timelineSegments(session({ duration_ms }, [frame(0)]));
    expect(segment.left).toBe(0);
    expect(segment.width).toBeCloseTo(width);
  });

  it("colours and titles each lane, and marks stutters in their cause colour", () => {
    const frames = [
      frame(0, { cpu_pct: 95.4, gpu_pct: null, disk_read_mbps: 250 }),
      frame(15_000, { cpu_pct: 80, gpu_pct: 97.5, is_stutter: true, stutter_cause: "gpu_stall", stutter_reason: "Драйвер" }),
      frame(29_000, { is_stutter: true, stutter_cause: "cpu_spike", stutter_reason: null }),
    ];
    const [first, second, third] = timelineSegments(session({ duration_ms: 30_000 }, frames));
    expect(first.cpu).toEqual({ color: "#ef4444", title: "t=0s CPU:95%" });
    expect(first.gpu).toEqual({ color: "#3b82f6", title: "t=0s GPU:0%" });
    expect(first.disk).toEqual({ color: "#ef4444", height: 33, title: "t=0s Disk:250 MB/s" });
    expect(first.stutter).toBeNull();
    expect(second.left).toBe(50);
    expect(second.cpu.color).toBe("#f97316");
    expect(second.gpu).toEqual({ color: "#ef4444", title: "t=15s GPU:97.5%" });
    expect(second.stutter).toEqual({ color: "#3b82f6", title: "[GPU stall] Драйвер" });
    expect(third.stutter).toEqual({ color: "#f97316", title: "[CPU spike] " });
  });

  it.each([
    [0, 100, 0],
    [5, 100, 1.65],
    [6, 100, 4],
    [50, 100, 16.5],
    [300, 200, 33],
  ])("a disk read of %s MB/s on a scale of %s is %s percent high", (mbps, scale, height) => {
    expect(diskBarHeight(mbps, scale)).toBeCloseTo(height);
  });

  it("scales disk bars to the session's largest read, at least 100 MB/s", () => {
    const heights = (reads: number[]) =>
      timelineSegments(session({ duration_ms: 2000 }, reads.map((mbps, index) => frame(index * 1000, { disk_read_mbps: mbps })))).map(
        (segment) => segment.disk.height,
      );
    expect(heights([50, 10])).toEqual([16.5, 4]);
    expect(heights([400, 200])).toEqual([33, 16.5]);
  });

  it("bands the first 90 s only in sessions longer than that", () => {
    expect(loadBandWidth(90_000)).toBeNull();
    expect(loadBandWidth(180_000)).toBe(50);
  });
});
