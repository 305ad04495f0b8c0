import { useCallback, useEffect, useState } from "react";
import { CommandBridge } from "../../../bridge/commandBridge";
import type { SessionData, SessionInfo } from "../../../bridge/types";
import { SessionDetail } from "./SessionDetail";
import { SessionList } from "./SessionList";

/** Stored play sessions: the list, one opened for a closer look, deletion. Failures show nothing. */
export function SessionsView() {
  const [sessions, setSessions] = useState<SessionInfo[]>([]);
  const [loading, setLoading] = useState(false);
  const [openSession, setOpenSession] = useState<SessionData | null>(null);
  const [loadingId, setLoadingId] = useState<string | null>(null);
  const [deletingId, setDeletingId] = useState<string | null>(null);

  const reload = useCallback(async () => {
    setLoading(true);
    try {
      setSessions(await CommandBridge.listSessions());
    } catch {
      // The list stays as it was.
    } finally {
      setLoading(false);
    }
  }, []);

  useEffect(() => {
    void reload();
  }, [reload]);

  const view = async (id: string) => {
    setLoadingId(id);
    try {
      setOpenSession(await CommandBridge.loadSession(id));
    } catch {
      // Nothing opens.
    } finally {
      setLoadingId(null);
    }
  };

  const remove = async (id: string) => {
    setDeletingId(id);
    try {
      await CommandBridge.deleteSession(id);
      setSessions((list) => list.filter((session) => session.id !== id));
      setOpenSession((open) => (open?.info.id === id ? null : open));
    } catch {
      // The session stays in the list.
    } finally {
      setDeletingId(null);
    }
  };

  if (openSession) return <SessionDetail session={openSession} onBack={() => setOpenSession(null)} />;
  return (
    <SessionList
      sessions={sessions}
      loading={loading}
      loadingId={loadingId}
      deletingId={deletingId}
      onRefresh={() => void reload()}
      onView={(id) => void view(id)}
      onDelete={(id) => void remove(id)}
    />
  );
}
