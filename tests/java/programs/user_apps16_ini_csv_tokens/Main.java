import java.io.*;
import java.util.*;

public class Main {
    static void p(Object o) { System.out.println(o); }

    // INI: sections, key=value, ; and # comments, continuation lines with a trailing backslash
    static Map<String, Map<String, String>> parseIni(Reader r) throws IOException {
        Map<String, Map<String, String>> out = new LinkedHashMap<>();
        Map<String, String> cur = out.computeIfAbsent("", k -> new LinkedHashMap<>());
        LineNumberReader in = new LineNumberReader(r);
        String line; StringBuilder pending = null;
        while ((line = in.readLine()) != null) {
            if (pending != null) { line = pending.append(line.trim()).toString(); pending = null; }
            if (line.endsWith("\\")) { pending = new StringBuilder(line.substring(0, line.length() - 1)); continue; }
            String t = line.trim();
            if (t.isEmpty() || t.startsWith(";") || t.startsWith("#")) continue;
            if (t.startsWith("[")) {
                if (!t.endsWith("]")) throw new IOException("line " + in.getLineNumber() + ": bad section " + t);
                cur = out.computeIfAbsent(t.substring(1, t.length() - 1).trim(), k -> new LinkedHashMap<>());
                continue;
            }
            int eq = t.indexOf('=');
            if (eq < 0) throw new IOException("line " + in.getLineNumber() + ": no '=' in " + t);
            cur.put(t.substring(0, eq).trim(), t.substring(eq + 1).trim());
        }
        return out;
    }

    // CSV with quotes, doubled quotes and embedded newlines, read through a PushbackReader
    static List<List<String>> parseCsv(Reader r) throws IOException {
        PushbackReader in = new PushbackReader(r, 2);
        List<List<String>> rows = new ArrayList<>();
        List<String> row = new ArrayList<>();
        StringBuilder f = new StringBuilder();
        boolean quoted = false, any = false;
        int c;
        while ((c = in.read()) != -1) {
            any = true;
            if (quoted) {
                if (c == '"') {
                    int n = in.read();
                    if (n == '"') f.append('"');
                    else { quoted = false; if (n != -1) in.unread(n); }
                } else f.append((char) c);
            } else if (c == '"') quoted = true;
            else if (c == ',') { row.add(f.toString()); f.setLength(0); }
            else if (c == '\r' || c == '\n') {
                if (c == '\r') { int n = in.read(); if (n != '\n' && n != -1) in.unread(n); }
                row.add(f.toString()); f.setLength(0); rows.add(row); row = new ArrayList<>(); any = false;
            } else f.append((char) c);
        }
        if (any) { row.add(f.toString()); rows.add(row); }
        return rows;
    }

    public static void main(String[] args) throws Exception {
        String ini = "top=1\n[server]\nhost = example.org \nport=8080\n; comment\n# other\npath=/a/b\\\n   /c/d\n[ empty ]\n[server]\nport = 9090\nflag=\n";
        p(parseIni(new StringReader(ini)));
        try { parseIni(new StringReader("[ok]\nbroken line\n")); } catch (IOException e) { p(e.getMessage()); }
        try { parseIni(new StringReader("\n\n[bad\n")); } catch (IOException e) { p(e.getMessage()); }
        String csv = "name,qty,note\r\n\"Smith, J\",3,\"said \"\"hi\"\"\"\n\"multi\nline\",,\r\nlast,\"\",x";
        for (List<String> row : parseCsv(new StringReader(csv))) p(row.size() + " " + row);
        // StreamTokenizer over an expression language
        StreamTokenizer st = new StreamTokenizer(new StringReader("let x = 3.5e2 + y_1 * -2; // comment\n s = 'it''s' \"dq\\n\" /* block */ z-1 #hash 0x1F .5 12abc"));
        st.slashSlashComments(true); st.slashStarComments(true); st.ordinaryChar('/'); st.wordChars('_', '_'); st.commentChar('#'); st.eolIsSignificant(true);
        StringBuilder sb = new StringBuilder();
        while (st.nextToken() != StreamTokenizer.TT_EOF) {
            switch (st.ttype) {
                case StreamTokenizer.TT_NUMBER: sb.append("N(").append(st.nval).append(')'); break;
                case StreamTokenizer.TT_WORD: sb.append("W(").append(st.sval).append(')'); break;
                case StreamTokenizer.TT_EOL: sb.append("EOL@").append(st.lineno()); break;
                case '"': case '\'': sb.append("Q").append((char) st.ttype).append('(').append(st.sval).append(')'); break;
                default: sb.append("C(").append((char) st.ttype).append(')');
            }
            sb.append(' ');
        }
        p(sb);
        StreamTokenizer st2 = new StreamTokenizer(new StringReader("a b"));
        st2.nextToken(); st2.pushBack(); st2.nextToken();
        p(st2 + " | " + st2.sval + " " + st2.lineno());
        st2.resetSyntax(); st2.nextToken(); p(st2.ttype + " " + st2);
        StringTokenizer tk = new StringTokenizer("a=1;b=2;;c", ";=", true);
        List<String> toks = new ArrayList<>();
        while (tk.hasMoreTokens()) toks.add(tk.nextToken());
        p(toks + " " + new StringTokenizer("  x  y ").countTokens() + " " + new StringTokenizer("a,b;c", ",").nextToken(";"));
        try { new StringTokenizer("").nextToken(); } catch (NoSuchElementException e) { p("NSEE " + e.getMessage()); }
        // readers
        LineNumberReader lnr = new LineNumberReader(new StringReader("a\r\nb\rc\nd"));
        lnr.setLineNumber(10);
        StringBuilder ls = new StringBuilder();
        int ch; while ((ch = lnr.read()) != -1) ls.append(ch == '\n' ? "\\n" : String.valueOf((char) ch)).append(lnr.getLineNumber()).append(' ');
        p(ls);
        BufferedReader br = new BufferedReader(new StringReader("0123456789"), 4);
        br.mark(3); br.read(new char[3]); br.reset(); char[] buf = new char[5]; int n = br.read(buf, 0, 5);
        p(n + " " + new String(buf, 0, n) + " " + br.skip(2) + " " + (char) br.read() + " " + br.ready());
        try { br.mark(-1); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        BufferedReader br2 = new BufferedReader(new StringReader("abcdef"));
        br2.mark(2); br2.read(); br2.read(); br2.read();
        try { br2.reset(); p("reset ok"); } catch (IOException e) { p(e.getMessage()); }
        PushbackReader pr = new PushbackReader(new StringReader("xy"), 1);
        pr.read(); pr.unread('q');
        try { pr.unread('r'); } catch (IOException e) { p(e.getMessage()); }
        StringWriter sw = new StringWriter();
        try (PrintWriter pw = new PrintWriter(sw)) { pw.printf(Locale.US, "%5.1f|%-4s|", 2.25, "ab").println(true); pw.print((Object) null); pw.write("xyz", 1, 1); pw.append('c').append("de", 1, 2); }
        p(sw.toString().replace(System.lineSeparator(), "\\n") + " " + sw.getBuffer().length());
        CharArrayWriter cw = new CharArrayWriter(); cw.write("hello"); cw.append("!");
        p(cw.size() + " " + new String(cw.toCharArray()) + " " + new StringReader("abc").skip(5) + " " + new CharArrayReader("abcd".toCharArray(), 1, 2).read());
    }
}
