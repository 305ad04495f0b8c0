import { useCallback, useEffect, useRef, useState } from "react";
import { CommandBridge } from "../../bridge/commandBridge";
import type { OptimizationStatus, OptimizerBackupSummary, TweakResult } from "../../bridge/types";
import type { TweakCardSpec, TweakKey } from "./optimizerTweaks";

/** The back end needs a moment before a change shows in the status report. */
export const STATUS_RELOAD_DELAY_MS = 600;

/** The optimizer screen's state: everything starts from nothing on each display. */
export function useOptimizer() {
  const [status, setStatus] = useState<OptimizationStatus | null>(null);
  const [statusLoads, setStatusLoads] = useState(0);
  const [statusEverLoaded, setStatusEverLoaded] = useState(false);
  const [lastBackup, setLastBackup] = useState<OptimizerBackupSummary | null>(null);
  const [rollbackRunning, setRollbackRunning] = useState(false);
  const [rollbackResult, setRollbackResult] = useState<TweakResult | null>(null);
  const [massApplyRunning, setMassApplyRunning] = useState(false);
  const [massApplyResults, setMassApplyResults] = useState<TweakResult[] | null>(null);
  const [cardResults, setCardResults] = useState<Partial<Record<TweakKey, TweakResult>>>({});

  // Answers and timers that outlive the screen must not touch it.
  const shown = useRef(true);
  const timers = useRef(new Set<ReturnType<typeof setTimeout>>());
  // Which card saved which rollback file (by file name), so a rollback knows whose result it undid.
  const backupOwners = useRef(new Map<string, TweakKey>());
  const newestBackup = useRef<OptimizerBackupSummary | null>(null);

  const loadStatus = useCallback(async () => {
    setStatusLoads((n) => n + 1);
    try {
      const answer = await CommandBridge.getOptimizationStatus();
      if (shown.current) setStatus(answer);
    } catch {
      // Without a report no tweak counts as in effect.
      if (shown.current) setStatus(null);
    } finally {
      if (shown.current) {
        setStatusLoads((n) => n - 1);
        setStatusEverLoaded(true);
      }
    }
  }, []);

  const loadBackup = useCallback(async () => {
    try {
      const answer = await CommandBridge.getLastOptimizerBackup();
      if (!shown.current) return undefined;
      newestBackup.current = answer;
      setLastBackup(answer);
      return answer;
    } catch {
      // The panel keeps what it showed.
      return undefined;
    }
  }, []);

  const reloadStatusSoon = useCallback(() => {
    const timer = setTimeout(() => {
      timers.current.delete(timer);
      void loadStatus();
    }, STATUS_RELOAD_DELAY_MS);
    timers.current.add(timer);
  }, [loadStatus]);

  useEffect(() => {
    shown.current = true;
    const pending = timers.current;
    void loadStatus();
    void loadBackup();
    return () => {
      shown.current = false;
      pending.forEach(clearTimeout);
      pending.clear();
    };
  }, [loadStatus, loadBackup]);

  /** Resolves when the card's command has answered; a failed command leaves the last result. */
  const applyTweak = useCallback(
    async (card: TweakCardSpec) => {
      let result: TweakResult;
      try {
        result = await CommandBridge[card.operation]();
      } catch {
        // The screen shows no toasts: a command without a result leaves the card as it was.
        return;
      }
      if (!shown.current) return;
      setCardResults((results) => ({ ...results, [card.key]: result }));
      if (result.success) {
        const saved = await loadBackup();
        if (saved) backupOwners.current.set(saved.filename, card.key);
      }
      reloadStatusSoon();
    },
    [loadBackup, reloadStatusSoon],
  );

  const rollback = useCallback(async () => {
    setRollbackResult(null);
    setRollbackRunning(true);
    const undone = newestBackup.current;
    try {
      const result = await CommandBridge.restoreLastOptimizerBackup();
      if (!shown.current) return;
      setRollbackResult(result);
      // A replay, whole or partial, changed what those cards' results described.
      if (undone) {
        const owner = backupOwners.current.get(undone.filename);
        const stillTrue = (r: TweakResult) => r.name !== undone.label;
        setCardResults((results) =>
          Object.fromEntries(
            Object.entries(results).filter(([key, r]) => key !== owner && r !== undefined && stillTrue(r)),
          ),
        );
        setMassApplyResults((results) => results && results.filter(stillTrue));
      }
      await loadBackup();
      reloadStatusSoon();
    } catch {
      // Nothing to show: the result was cleared when the rollback started.
    } finally {
      if (shown.current) setRollbackRunning(false);
    }
  }, [loadBackup, reloadStatusSoon]);

  /** Resolves true when the command answered (the confirmation is then unticked). */
  const applyAll = useCallback(async (): Promise<boolean> => {
    setMassApplyResults(null);
    setMassApplyRunning(true);
    try {
      const results = await CommandBridge.applyAllOptimizations();
      if (!shown.current) return false;
      setMassApplyResults(results);
      await loadBackup();
      reloadStatusSoon();
      return true;
    } catch {
      // Shown as no results: the panel was cleared when the run started.
      return false;
    } finally {
      if (shown.current) setMassApplyRunning(false);
    }
  }, [loadBackup, reloadStatusSoon]);

  return {
    status,
    statusLoading: statusLoads > 0 || !statusEverLoaded,
    firstStatusLoad: !statusEverLoaded,
    lastBackup,
    rollbackRunning,
    rollbackResult,
    massApplyRunning,
    massApplyResults,
    cardResults,
    refreshStatus: () => void loadStatus(),
    applyTweak,
    rollback,
    applyAll,
  };
}
