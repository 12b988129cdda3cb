import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.Hashtable;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;
import javax.naming.*;
import javax.naming.spi.InitialContextFactory;
import javax.naming.spi.NamingManager;
import javax.naming.spi.ObjectFactory;

/** Names, an in-memory naming provider used through InitialContext, references and the exceptions' texts. */
public class Main {
    /** A flat in-memory context with subcontexts, as a provider would give. */
    public static class MemoryContext implements Context {
        final Map<String, Object> bindings = new TreeMap<String, Object>();
        final Hashtable<Object, Object> environment;
        final String prefix;

        MemoryContext(Hashtable<?, ?> environment, String prefix) {
            this.environment = new Hashtable<Object, Object>(environment);
            this.prefix = prefix;
        }

        private MemoryContext parent(Name name) throws NamingException {
            if (name.isEmpty()) {
                throw new InvalidNameException("Cannot bind empty name");
            }
            Object context = name.size() == 1 ? this : lookup(name.getPrefix(name.size() - 1));
            if (!(context instanceof MemoryContext)) {
                throw new NotContextException(name.getPrefix(name.size() - 1) + " is not a context");
            }
            return (MemoryContext) context;
        }

        private String last(Name name) {
            return name.get(name.size() - 1);
        }

        public Object lookup(Name name) throws NamingException {
            if (name.isEmpty()) {
                return this;
            }
            Object bound = bindings.get(name.get(0));
            if (bound == null) {
                NameNotFoundException missing = new NameNotFoundException(name.get(0) + " not bound");
                missing.setRemainingName(name);
                throw missing;
            }
            if (name.size() > 1) {
                if (!(bound instanceof Context)) {
                    throw new NotContextException(name.get(0));
                }
                return ((Context) bound).lookup(name.getSuffix(1));
            }
            try {
                return NamingManager.getObjectInstance(bound, name, this, environment);
            } catch (NamingException e) {
                throw e;
            } catch (Exception e) {
                NamingException failure = new NamingException("could not make object");
                failure.setRootCause(e);
                throw failure;
            }
        }

        public Object lookup(String name) throws NamingException {
            return lookup(new CompositeName(name));
        }

        public void bind(Name name, Object obj) throws NamingException {
            MemoryContext parent = parent(name);
            if (parent.bindings.containsKey(last(name))) {
                throw new NameAlreadyBoundException(name.toString());
            }
            parent.bindings.put(last(name), obj instanceof Referenceable ? ((Referenceable) obj).getReference() : obj);
        }

        public void bind(String name, Object obj) throws NamingException {
            bind(new CompositeName(name), obj);
        }

        public void rebind(Name name, Object obj) throws NamingException {
            parent(name).bindings.put(last(name), obj);
        }

        public void rebind(String name, Object obj) throws NamingException {
            rebind(new CompositeName(name), obj);
        }

        public void unbind(Name name) throws NamingException {
            parent(name).bindings.remove(last(name));
        }

        public void unbind(String name) throws NamingException {
            unbind(new CompositeName(name));
        }

        public void rename(Name oldName, Name newName) throws NamingException {
            Object obj = lookup(oldName);
            bind(newName, obj);
            unbind(oldName);
        }

        public void rename(String oldName, String newName) throws NamingException {
            rename(new CompositeName(oldName), new CompositeName(newName));
        }

        private MemoryContext context(Name name) throws NamingException {
            Object obj = lookup(name);
            if (!(obj instanceof MemoryContext)) {
                throw new NotContextException(name.toString());
            }
            return (MemoryContext) obj;
        }

        public NamingEnumeration<NameClassPair> list(Name name) throws NamingException {
            List<NameClassPair> pairs = new ArrayList<NameClassPair>();
            for (Map.Entry<String, Object> entry : context(name).bindings.entrySet()) {
                pairs.add(new NameClassPair(entry.getKey(), entry.getValue().getClass().getName()));
            }
            return new ListEnumeration<NameClassPair>(pairs);
        }

        public NamingEnumeration<NameClassPair> list(String name) throws NamingException {
            return list(new CompositeName(name));
        }

        public NamingEnumeration<Binding> listBindings(Name name) throws NamingException {
            List<Binding> list = new ArrayList<Binding>();
            for (Map.Entry<String, Object> entry : context(name).bindings.entrySet()) {
                list.add(new Binding(entry.getKey(), entry.getValue()));
            }
            return new ListEnumeration<Binding>(list);
        }

        public NamingEnumeration<Binding> listBindings(String name) throws NamingException {
            return listBindings(new CompositeName(name));
        }

        public void destroySubcontext(Name name) throws NamingException {
            if (!context(name).bindings.isEmpty()) {
                throw new ContextNotEmptyException(name.toString());
            }
            unbind(name);
        }

        public void destroySubcontext(String name) throws NamingException {
            destroySubcontext(new CompositeName(name));
        }

        public Context createSubcontext(Name name) throws NamingException {
            MemoryContext child = new MemoryContext(environment, prefix + name + "/");
            bind(name, child);
            return child;
        }

        public Context createSubcontext(String name) throws NamingException {
            return createSubcontext(new CompositeName(name));
        }

        public Object lookupLink(Name name) throws NamingException {
            return lookup(name);
        }

        public Object lookupLink(String name) throws NamingException {
            return lookup(name);
        }

        public NameParser getNameParser(Name name) {
            return new NameParser() {
                public Name parse(String text) throws NamingException {
                    return new CompositeName(text);
                }
            };
        }

        public NameParser getNameParser(String name) {
            return getNameParser((Name) null);
        }

        public Name composeName(Name name, Name prefix) throws NamingException {
            return ((Name) prefix.clone()).addAll(name);
        }

        public String composeName(String name, String prefix) throws NamingException {
            return composeName(new CompositeName(name), new CompositeName(prefix)).toString();
        }

        public Object addToEnvironment(String propName, Object propVal) {
            return environment.put(propName, propVal);
        }

        public Object removeFromEnvironment(String propName) {
            return environment.remove(propName);
        }

        public Hashtable<?, ?> getEnvironment() {
            return environment;
        }

        public void close() {
        }

        public String getNameInNamespace() {
            return prefix;
        }

        public String toString() {
            return "MemoryContext(" + prefix + ")";
        }
    }

    static final class ListEnumeration<T> implements NamingEnumeration<T> {
        private final java.util.Iterator<T> iterator;

        ListEnumeration(List<T> list) {
            iterator = list.iterator();
        }

        public T next() {
            return iterator.next();
        }

        public boolean hasMore() {
            return iterator.hasNext();
        }

        public void close() {
        }

        public boolean hasMoreElements() {
            return hasMore();
        }

        public T nextElement() {
            return next();
        }
    }

    static MemoryContext root;

    public static class MemoryFactory implements InitialContextFactory {
        public Context getInitialContext(Hashtable<?, ?> environment) {
            if (root == null) {
                root = new MemoryContext(environment, "");
            }
            return root;
        }
    }

    /** Makes a StringBuilder from a reference with a "text" address. */
    public static class TextFactory implements ObjectFactory {
        public Object getObjectInstance(Object obj, Name name, Context nameCtx, Hashtable<?, ?> environment) {
            Reference reference = (Reference) obj;
            return new StringBuilder("made from ").append(reference.get("text").getContent()).append(" for ").append(name);
        }
    }

    public static class Greeting implements Referenceable {
        public Reference getReference() {
            return new Reference(StringBuilder.class.getName(), new StringRefAddr("text", "a greeting"),
                TextFactory.class.getName(), null);
        }
    }

    static void names(String text) {
        try {
            CompositeName name = new CompositeName(text);
            List<String> parts = new ArrayList<String>();
            for (Enumeration<String> all = name.getAll(); all.hasMoreElements();) {
                parts.add("<" + all.nextElement() + ">");
            }
            System.out.println("composite [" + text + "] size " + name.size() + " " + parts + " back [" + name + "]");
        } catch (InvalidNameException e) {
            System.out.println("composite [" + text + "] -> " + e);
        }
    }

    static String list(NamingEnumeration<?> all) throws NamingException {
        List<String> items = new ArrayList<String>();
        while (all.hasMore()) {
            items.add(all.next().toString());
        }
        all.close();
        return items.toString();
    }

    public static void main(String[] args) throws Exception {
        for (String text : new String[] {"", "/", "a", "a/b/c", "a/", "/a", "a//b", "//", "\"a/b\"/c", "'x/y'/z", "a\\/b/c",
                "a\\\\/b", "\"a/b", "\"a\"b/c", "a\"b\"/c", "x/'y", "a\\\"b", "\"a\\\"b\"/c", "\\'a", "a\\", "x/\\"}) {
            names(text);
        }
        CompositeName abc = new CompositeName("a/b/c");
        System.out.println("prefix " + abc.getPrefix(2) + " suffix " + abc.getSuffix(1) + " starts " + abc.startsWith(new CompositeName("a/b"))
            + " ends " + abc.endsWith(new CompositeName("c")) + " equals " + abc.equals(new CompositeName("a/b/c"))
            + " compare " + Integer.signum(abc.compareTo(new CompositeName("a/c"))) + " hash " + (abc.hashCode() == new CompositeName("a/b/c").hashCode()));
        Name grown = (Name) abc.clone();
        grown.add("d/e");
        grown.add(0, "top");
        grown.addAll(new CompositeName("x/y"));
        System.out.println("grown " + grown + " size " + grown.size() + " removed " + grown.remove(1) + " now " + grown
            + " original " + abc);

        Properties ldap = new Properties();
        ldap.put("jndi.syntax.direction", "right_to_left");
        ldap.put("jndi.syntax.separator", ",");
        ldap.put("jndi.syntax.ignorecase", "true");
        ldap.put("jndi.syntax.escape", "\\");
        ldap.put("jndi.syntax.trimblanks", "true");
        ldap.put("jndi.syntax.beginquote", "\"");
        CompoundName dn = new CompoundName("cn=Ann, ou=People, dc=Example", ldap);
        System.out.println("compound size " + dn.size() + " first " + dn.get(0) + " last " + dn.get(dn.size() - 1) + " back [" + dn + "]"
            + " equals ignoring case " + dn.equals(new CompoundName("CN=ann,OU=people,DC=example", ldap)));
        Properties flat = new Properties();
        CompoundName flatName = new CompoundName("a/b,c", flat);
        System.out.println("flat size " + flatName.size() + " [" + flatName + "]");
        try {
            flatName.add("more");
        } catch (InvalidNameException e) {
            System.out.println("flat add -> " + e);
        }
        Properties dotted = new Properties();
        dotted.put("jndi.syntax.direction", "left_to_right");
        dotted.put("jndi.syntax.separator", ".");
        System.out.println("dotted " + Collections.list(new CompoundName("com.example.app", dotted).getAll()));

        // Java 8's text names applet parameters as a source of the factory's name; JDK 17's does not
        // (hence expected.out).
        System.getProperties().remove(Context.INITIAL_CONTEXT_FACTORY);
        try {
            new InitialContext().lookup("x");
        } catch (NoInitialContextException e) {
            System.out.println("no provider -> " + e);
        }
        Hashtable<String, String> missingFactory = new Hashtable<String, String>();
        missingFactory.put(Context.INITIAL_CONTEXT_FACTORY, "no.such.Factory");
        try {
            new InitialContext(missingFactory);
        } catch (NoInitialContextException e) {
            System.out.println("missing factory -> " + e.getMessage() + " root " + e.getRootCause().getClass().getName());
        }

        Hashtable<String, Object> env = new Hashtable<String, Object>();
        env.put(Context.INITIAL_CONTEXT_FACTORY, MemoryFactory.class.getName());
        env.put("custom.setting", "on");
        InitialContext context = new InitialContext(env);
        context.bind("answer", 42);
        Context jdbc = context.createSubcontext("jdbc");
        jdbc.bind("main", "pool:main");
        context.bind("jdbc/backup", "pool:backup");
        context.bind("greeting", new Greeting());
        System.out.println("lookup " + context.lookup("answer") + " " + context.lookup("jdbc/main") + " "
            + context.lookup(new CompositeName("jdbc/backup")) + " " + context.lookup("greeting"));
        System.out.println("environment " + context.getEnvironment().get("custom.setting") + " in namespace ["
            + jdbc.getNameInNamespace() + "]");
        System.out.println("list " + list(context.list("")));
        System.out.println("bindings " + list(context.listBindings("jdbc")));
        context.rebind("answer", 43);
        context.rename("jdbc/backup", "jdbc/spare");
        System.out.println("after rebind and rename " + context.lookup("answer") + " " + list(context.list("jdbc")));
        try {
            context.bind("answer", 1);
        } catch (NameAlreadyBoundException e) {
            System.out.println("bind twice -> " + e);
        }
        try {
            context.lookup("jdbc/none");
        } catch (NameNotFoundException e) {
            System.out.println("lookup missing -> " + e);
        }
        try {
            context.destroySubcontext("jdbc");
        } catch (ContextNotEmptyException e) {
            System.out.println("destroy non-empty -> " + e);
        }
        System.setProperty(Context.INITIAL_CONTEXT_FACTORY, MemoryFactory.class.getName());
        System.out.println("from system property " + InitialContext.doLookup("answer") + " compose "
            + context.composeName("a", "b"));
        System.getProperties().remove(Context.INITIAL_CONTEXT_FACTORY);
        context.close();

        NamingException plain = new NamingException("lookup failed");
        plain.setRootCause(new java.io.IOException("socket closed"));
        plain.setRemainingName(new CompositeName("x/y"));
        plain.setResolvedObj("resolved thing");
        System.out.println(plain + " | " + plain.toString(true) + " | cause " + plain.getCause());
        plain.appendRemainingComponent("z");
        System.out.println("remaining " + plain.getRemainingName() + " explanation " + plain.getExplanation());
        LinkException link = new LinkException("bad link");
        link.setLinkRemainingName(new CompositeName("l/m"));
        System.out.println(link + " | " + new LinkRef("target/name").getLinkName());
        try {
            new LinkRef("t").getClassName();
            Reference notLink = new LinkRef("t");
            notLink.clear();
            ((LinkRef) notLink).getLinkName();
        } catch (MalformedLinkException e) {
            System.out.println("malformed link -> " + e);
        }

        Reference reference = new Reference("com.example.DataSource", new StringRefAddr("url", "jdbc:x"), "com.example.Factory", null);
        reference.add(new StringRefAddr("user", "sa"));
        reference.add(0, new BinaryRefAddr("key", new byte[] {1, 2, (byte) 0xff}));
        System.out.println(reference);
        System.out.println("get " + reference.get("user").getContent() + " size " + reference.size() + " factory "
            + reference.getFactoryClassName() + " equals clone " + reference.equals(reference.clone()) + " removed "
            + ((RefAddr) reference.remove(0)).getType());
        System.out.println(new NameClassPair("n", "java.lang.String", false) + " | " + new Binding("b", 7) + " | "
            + new Binding("c", "java.lang.Object", null).getClassName());
    }
}
