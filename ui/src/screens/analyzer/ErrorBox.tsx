/** A failure's text in a red box. */
export function ErrorBox({ text }: { text: string }) {
  return (
    <div role="alert" className="rounded-lg border border-red-500/40 bg-red-500/10 p-3 text-sm text-red-400">
      {text}
    </div>
  );
}
