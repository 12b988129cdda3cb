import java.security.AccessControlContext;
import java.security.AccessController;
import java.security.Principal;
import java.security.PrivilegedAction;
import java.security.PrivilegedActionException;
import java.security.PrivilegedExceptionAction;
import java.security.ProtectionDomain;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.HashSet;
import java.util.Iterator;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Locale;
import java.util.Set;
import javax.security.auth.AuthPermission;
import javax.security.auth.Subject;
import javax.security.auth.callback.Callback;
import javax.security.auth.callback.CallbackHandler;
import javax.security.auth.callback.ChoiceCallback;
import javax.security.auth.callback.ConfirmationCallback;
import javax.security.auth.callback.LanguageCallback;
import javax.security.auth.callback.NameCallback;
import javax.security.auth.callback.PasswordCallback;
import javax.security.auth.callback.TextInputCallback;
import javax.security.auth.callback.TextOutputCallback;
import javax.security.auth.callback.UnsupportedCallbackException;

/** Subjects (their sets, read-only state, doAs and getSubject) and the callback classes. */
public class Main {
    interface Step {
        Object run() throws Exception;
    }

    static final class User implements Principal {
        private final String name;

        User(String name) {
            this.name = name;
        }

        public String getName() {
            return name;
        }

        public boolean equals(Object o) {
            return o instanceof User && ((User) o).name.equals(name);
        }

        public int hashCode() {
            return name.hashCode();
        }

        public String toString() {
            return "User[" + name + "]";
        }
    }

    static final class Group implements Principal {
        private final String name;

        Group(String name) {
            this.name = name;
        }

        public String getName() {
            return name;
        }

        public String toString() {
            return "Group[" + name + "]";
        }
    }

    static void attempt(String what, Step step) {
        try {
            System.out.println(what + ": " + step.run());
        } catch (Throwable t) {
            System.out.println(what + ": " + t.getClass().getName() + ": " + t.getMessage()
                    + (t.getCause() == null ? "" : " (cause " + t.getCause() + ")"));
        }
    }

    /** For the callbacks' argument checks, whose exceptions carry no message in Java 8. */
    static void attemptKind(String what, Step step) {
        try {
            System.out.println(what + ": " + step.run());
        } catch (Throwable t) {
            System.out.println(what + ": " + t.getClass().getName());
        }
    }

    static Subject current() {
        return Subject.getSubject(AccessController.getContext());
    }

    static String names(Set<? extends Principal> set) {
        List<String> out = new ArrayList<String>();
        for (Principal p : set) {
            out.add(p.getName());
        }
        Collections.sort(out);
        return out.toString();
    }

    public static void main(String[] args) throws Exception {
        final Subject s = new Subject();
        final Group admins = new Group("admins");
        System.out.println("add " + s.getPrincipals().add(new User("alice")) + " " + s.getPrincipals().add(admins)
                + " again " + s.getPrincipals().add(new User("alice")));
        s.getPublicCredentials().add("public-token");
        System.out.print(s);
        s.getPrivateCredentials().add(new char[] { 'x' });
        s.getPrivateCredentials().add(Integer.valueOf(7));
        System.out.println("users " + names(s.getPrincipals(User.class)) + " groups "
                + names(s.getPrincipals(Group.class)) + " all " + names(s.getPrincipals()));
        System.out.println("private ints " + s.getPrivateCredentials(Integer.class) + " strings "
                + s.getPublicCredentials(String.class) + " size " + s.getPrivateCredentials().size());
        Set<User> filtered = s.getPrincipals(User.class);
        filtered.clear();
        System.out.println("class view is a copy: " + s.getPrincipals().size());

        Set<Principal> ps = new LinkedHashSet<Principal>(Arrays.<Principal>asList(new User("alice"), admins));
        Subject same = new Subject(false, ps, Collections.singleton("public-token"),
                new HashSet<Object>(s.getPrivateCredentials()));
        System.out.println("implies " + new User("alice").implies(s) + " " + new User("bob").implies(s) + " "
                + admins.implies(null));
        System.out.println("equal " + s.equals(same) + " " + (s.hashCode() == same.hashCode()) + " other "
                + s.equals(new Subject()));

        attempt("null set", () -> new Subject(false, null, Collections.emptySet(), Collections.emptySet()));
        attempt("not a principal", () -> {
            @SuppressWarnings({ "unchecked", "rawtypes" })
            Set<Object> raw = (Set) s.getPrincipals();
            return raw.add("just a string");
        });
        attempt("getSubject(null)", () -> Subject.getSubject(null));
        attempt("doAs(null action)", () -> Subject.doAs(s, (PrivilegedAction<Object>) null));

        Subject readOnly = new Subject(true, ps, Collections.singleton("t"), Collections.emptySet());
        final Subject ro = readOnly;
        System.out.println("read-only " + ro.isReadOnly() + " " + s.isReadOnly());
        attempt("add to read-only", () -> ro.getPrincipals().add(new User("bob")));
        attempt("remove from read-only", () -> {
            Iterator<Principal> it = ro.getPrincipals().iterator();
            it.next();
            it.remove();
            return "removed";
        });
        attempt("clear read-only", () -> {
            ro.getPublicCredentials().clear();
            return "cleared";
        });
        Iterator<Principal> it = s.getPrincipals().iterator();
        it.next();
        it.remove();
        System.out.println("after remove " + names(s.getPrincipals()));
        s.getPrincipals().add(new User("alice"));
        s.setReadOnly();
        attempt("add after setReadOnly", () -> s.getPublicCredentials().add("more"));

        // the subject of the running code
        System.out.println("outside " + current());
        System.out.println("doAs " + Subject.doAs(s, (PrivilegedAction<Boolean>) () -> current() == s));
        System.out.println("nested " + Subject.doAs(s, (PrivilegedAction<String>) () -> {
            String inner = Subject.doAsPrivileged(ro, (PrivilegedAction<String>) () -> current() == ro ? "ro" : "?",
                    null);
            return inner + " then " + (current() == s ? "s" : "?");
        }));
        System.out.println("with combiner " + Subject.doAs(s, (PrivilegedAction<String>) () ->
                AccessController.doPrivilegedWithCombiner((PrivilegedAction<Boolean>) () -> current() == s) + " "
                        + AccessController.doPrivileged((PrivilegedAction<Subject>) Main::current)));
        System.out.println("null subject " + Subject.doAs(null, (PrivilegedAction<Subject>) Main::current));
        System.out.println("after " + current());
        attempt("exception action", () -> Subject.doAs(s, (PrivilegedExceptionAction<Object>) () -> {
            throw new java.io.IOException("failed inside");
        }));
        attempt("privileged with context", () -> Subject.doAsPrivileged(s,
                (PrivilegedExceptionAction<Boolean>) () -> current() == s,
                new AccessControlContext(new ProtectionDomain[0])));
        try {
            Subject.doAs(s, (PrivilegedExceptionAction<Object>) () -> {
                throw new IllegalStateException("unchecked inside");
            });
        } catch (IllegalStateException e) {
            System.out.println("unchecked passes through: " + e.getMessage());
        } catch (PrivilegedActionException e) {
            System.out.println("wrapped " + e.getCause());
        }

        AuthPermission all = new AuthPermission("createLoginContext");
        System.out.println("permissions " + all.getName() + " " + all.implies(new AuthPermission("createLoginContext.x"))
                + " " + new AuthPermission("doAs").implies(new AuthPermission("doAsPrivileged")) + " "
                + new AuthPermission("*").implies(new AuthPermission("getSubject")) + " '"
                + new AuthPermission("doAs", "ignored").getActions() + "'");

        callbacks();
    }

    static void callbacks() {
        final NameCallback name = new NameCallback("Name: ", "guest");
        final PasswordCallback password = new PasswordCallback("Password: ", false);
        CallbackHandler handler = cbs -> {
            for (Callback cb : cbs) {
                if (cb instanceof NameCallback) {
                    NameCallback n = (NameCallback) cb;
                    n.setName(n.getDefaultName().toUpperCase(Locale.ROOT));
                } else if (cb instanceof PasswordCallback) {
                    ((PasswordCallback) cb).setPassword(new char[] { 's', '3' });
                } else {
                    throw new UnsupportedCallbackException(cb, "not handled: " + cb.getClass().getSimpleName());
                }
            }
        };
        try {
            handler.handle(new Callback[] { name, password });
            char[] pw = password.getPassword();
            pw[0] = 'X';
            System.out.println("handled " + name.getPrompt() + name.getName() + " " + password.getPrompt()
                    + new String(password.getPassword()) + " echo " + password.isEchoOn());
            password.clearPassword();
            System.out.println("cleared '" + new String(password.getPassword()) + "'");
            handler.handle(new Callback[] { new TextOutputCallback(TextOutputCallback.WARNING, "note") });
        } catch (UnsupportedCallbackException e) {
            System.out.println("unsupported " + e.getMessage() + " " + e.getCallback().getClass().getSimpleName());
        } catch (java.io.IOException e) {
            System.out.println("io " + e);
        }

        attemptKind("name, empty prompt", () -> new NameCallback(""));
        attemptKind("name, null default", () -> new NameCallback("p", null));
        attemptKind("name, no default", () -> new NameCallback("p").getDefaultName());
        attemptKind("password, null prompt", () -> new PasswordCallback(null, true));
        attemptKind("password unset", () -> new PasswordCallback("p", true).getPassword());
        attemptKind("text output, bad type", () -> new TextOutputCallback(3, "m"));
        attemptKind("text output, empty", () -> new TextOutputCallback(TextOutputCallback.ERROR, ""));
        attemptKind("text input", () -> {
            TextInputCallback t = new TextInputCallback("Host: ", "localhost");
            t.setText("example");
            return t.getPrompt() + t.getDefaultText() + " " + t.getText();
        });
        attemptKind("text input, empty default", () -> new TextInputCallback("p", ""));
        attemptKind("language", () -> {
            LanguageCallback l = new LanguageCallback();
            String before = String.valueOf(l.getLocale());
            l.setLocale(Locale.FRANCE);
            return before + " " + l.getLocale();
        });
        attemptKind("choice", () -> {
            ChoiceCallback c = new ChoiceCallback("Pick", new String[] { "a", "b", "c" }, 2, true);
            String before = String.valueOf(c.getSelectedIndexes());
            c.setSelectedIndexes(new int[] { 0, 2 });
            return before + " " + c.getDefaultChoice() + " " + c.allowMultipleSelections() + " "
                    + Arrays.toString(c.getSelectedIndexes());
        });
        attemptKind("choice, single", () -> {
            ChoiceCallback c = new ChoiceCallback("Pick", new String[] { "a", "b" }, 0, false);
            c.setSelectedIndex(1);
            String one = Arrays.toString(c.getSelectedIndexes());
            c.setSelectedIndexes(new int[] { 0, 1 });
            return one;
        });
        attemptKind("choice, default out of range", () -> new ChoiceCallback("p", new String[] { "a" }, 1, false));
        attemptKind("choice, empty choice", () -> new ChoiceCallback("p", new String[] { "a", "" }, 0, false));
        attemptKind("choice, no choices", () -> new ChoiceCallback("p", new String[0], 0, false));
        int[][] confirmations = {
            { ConfirmationCallback.INFORMATION, ConfirmationCallback.YES_NO_OPTION, ConfirmationCallback.NO },
            { ConfirmationCallback.WARNING, ConfirmationCallback.YES_NO_OPTION, ConfirmationCallback.CANCEL },
            { ConfirmationCallback.ERROR, ConfirmationCallback.YES_NO_CANCEL_OPTION, ConfirmationCallback.CANCEL },
            { ConfirmationCallback.ERROR, ConfirmationCallback.OK_CANCEL_OPTION, ConfirmationCallback.OK },
            { ConfirmationCallback.ERROR, ConfirmationCallback.OK_CANCEL_OPTION, ConfirmationCallback.YES },
            { 3, ConfirmationCallback.YES_NO_OPTION, ConfirmationCallback.YES },
            { ConfirmationCallback.INFORMATION, 3, ConfirmationCallback.YES },
            { ConfirmationCallback.INFORMATION, ConfirmationCallback.UNSPECIFIED_OPTION, ConfirmationCallback.YES },
        };
        for (final int[] c : confirmations) {
            attemptKind("confirmation " + Arrays.toString(c), () -> {
                ConfirmationCallback cc = new ConfirmationCallback(c[0], c[1], c[2]);
                return cc.getMessageType() + " " + cc.getOptionType() + " " + cc.getDefaultOption() + " "
                        + cc.getOptions() + " " + cc.getPrompt() + " " + cc.getSelectedIndex();
            });
        }
        attemptKind("confirmation with options", () -> {
            ConfirmationCallback cc = new ConfirmationCallback("Go?", ConfirmationCallback.WARNING,
                    new String[] { "Now", "Later" }, 1);
            cc.setSelectedIndex(0);
            return cc.getPrompt() + " " + cc.getOptionType() + " " + Arrays.toString(cc.getOptions()) + " "
                    + cc.getDefaultOption() + " " + cc.getSelectedIndex();
        });
        attemptKind("confirmation, empty prompt", () -> new ConfirmationCallback("", 0, 0, 0));
        attemptKind("confirmation, option default out of range",
                () -> new ConfirmationCallback(0, new String[] { "x" }, 1));
    }
}
