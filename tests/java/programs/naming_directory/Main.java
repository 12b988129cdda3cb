import java.util.ArrayList;
import java.util.Enumeration;
import java.util.Hashtable;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import javax.naming.*;
import javax.naming.directory.*;
import javax.naming.spi.DirObjectFactory;
import javax.naming.spi.DirStateFactory;
import javax.naming.spi.DirectoryManager;
import javax.naming.spi.InitialContextFactory;
import javax.naming.spi.ResolveResult;
import javax.naming.spi.StateFactory;

/** Attributes and their sets, an in-memory directory provider used through InitialDirContext, and the directory manager. */
public class Main {
    /** A flat in-memory directory: each name has an object and attributes (kept case-blind). */
    public static class MemoryDirContext implements DirContext {
        final Map<String, Object> objects = new TreeMap<String, Object>();
        final Map<String, Attributes> attributes = new TreeMap<String, Attributes>();
        final Hashtable<Object, Object> environment;

        MemoryDirContext(Hashtable<?, ?> environment) {
            this.environment = new Hashtable<Object, Object>(environment);
        }

        private Attributes entry(String name) throws NamingException {
            Attributes attrs = attributes.get(name);
            if (attrs == null) {
                throw new NameNotFoundException(name + " not bound");
            }
            return attrs;
        }

        private static Attributes select(Attributes attrs, String[] ids) {
            if (ids == null) {
                return (Attributes) attrs.clone();
            }
            Attributes chosen = new BasicAttributes(true);
            for (String id : ids) {
                Attribute attr = attrs.get(id);
                if (attr != null) {
                    chosen.put((Attribute) attr.clone());
                }
            }
            return chosen;
        }

        public void bind(String name, Object obj, Attributes attrs) throws NamingException {
            if (objects.containsKey(name)) {
                throw new NameAlreadyBoundException(name);
            }
            rebind(name, obj, attrs);
        }

        public void rebind(String name, Object obj, Attributes attrs) throws NamingException {
            DirStateFactory.Result state = DirectoryManager.getStateToBind(obj, new CompositeName(name), this, environment, attrs);
            objects.put(name, state.getObject());
            Attributes stored = new BasicAttributes(true);
            if (state.getAttributes() != null) {
                for (NamingEnumeration<? extends Attribute> e = state.getAttributes().getAll(); e.hasMore();) {
                    stored.put((Attribute) e.next().clone());
                }
            }
            attributes.put(name, stored);
        }

        public Object lookup(String name) throws NamingException {
            entry(name);
            try {
                return DirectoryManager.getObjectInstance(objects.get(name), new CompositeName(name), this, environment,
                    attributes.get(name));
            } catch (NamingException e) {
                throw e;
            } catch (Exception e) {
                NamingException failure = new NamingException("factory failed");
                failure.setRootCause(e);
                throw failure;
            }
        }

        public Attributes getAttributes(String name) throws NamingException {
            return getAttributes(name, null);
        }

        public Attributes getAttributes(String name, String[] attrIds) throws NamingException {
            return select(entry(name), attrIds);
        }

        public void modifyAttributes(String name, ModificationItem[] mods) throws NamingException {
            Attributes attrs = entry(name);
            for (ModificationItem mod : mods) {
                Attribute change = mod.getAttribute();
                Attribute current = attrs.get(change.getID());
                switch (mod.getModificationOp()) {
                    case ADD_ATTRIBUTE:
                        if (current == null) {
                            attrs.put((Attribute) change.clone());
                        } else {
                            for (NamingEnumeration<?> e = change.getAll(); e.hasMore();) {
                                Object value = e.next();
                                if (!current.add(value)) {
                                    AttributeInUseException inUse = new AttributeInUseException(change.getID() + "=" + value);
                                    throw inUse;
                                }
                            }
                        }
                        break;
                    case REPLACE_ATTRIBUTE:
                        if (change.size() == 0) {
                            attrs.remove(change.getID());
                        } else {
                            attrs.put((Attribute) change.clone());
                        }
                        break;
                    default:
                        if (current == null) {
                            throw new NoSuchAttributeException(change.getID());
                        }
                        if (change.size() == 0) {
                            attrs.remove(change.getID());
                        } else {
                            for (NamingEnumeration<?> e = change.getAll(); e.hasMore();) {
                                current.remove(e.next());
                            }
                            if (current.size() == 0) {
                                attrs.remove(change.getID());
                            }
                        }
                }
            }
        }

        public void modifyAttributes(String name, int mod_op, Attributes attrs) throws NamingException {
            List<ModificationItem> mods = new ArrayList<ModificationItem>();
            for (NamingEnumeration<? extends Attribute> e = attrs.getAll(); e.hasMore();) {
                mods.add(new ModificationItem(mod_op, e.next()));
            }
            modifyAttributes(name, mods.toArray(new ModificationItem[0]));
        }

        private static boolean matches(Attributes entry, Attributes wanted) throws NamingException {
            for (NamingEnumeration<? extends Attribute> e = wanted.getAll(); e.hasMore();) {
                Attribute want = e.next();
                Attribute have = entry.get(want.getID());
                if (have == null) {
                    return false;
                }
                for (NamingEnumeration<?> v = want.getAll(); v.hasMore();) {
                    if (!have.contains(v.next())) {
                        return false;
                    }
                }
            }
            return true;
        }

        public NamingEnumeration<SearchResult> search(String name, Attributes matchingAttributes, String[] attributesToReturn)
                throws NamingException {
            final List<SearchResult> found = new ArrayList<SearchResult>();
            for (Map.Entry<String, Attributes> e : attributes.entrySet()) {
                if (matches(e.getValue(), matchingAttributes)) {
                    found.add(new SearchResult(e.getKey(), objects.get(e.getKey()), select(e.getValue(), attributesToReturn)));
                }
            }
            return new NamingEnumeration<SearchResult>() {
                int next = 0;

                public boolean hasMore() {
                    return next < found.size();
                }

                public SearchResult next() {
                    return found.get(next++);
                }

                public boolean hasMoreElements() {
                    return hasMore();
                }

                public SearchResult nextElement() {
                    return next();
                }

                public void close() {
                }
            };
        }

        public NamingEnumeration<SearchResult> search(String name, Attributes matchingAttributes) throws NamingException {
            return search(name, matchingAttributes, null);
        }

        private static NamingException unsupported() {
            return new OperationNotSupportedException("not in this provider");
        }

        public Attributes getAttributes(Name name) throws NamingException { return getAttributes(name.toString()); }
        public Attributes getAttributes(Name name, String[] ids) throws NamingException { return getAttributes(name.toString(), ids); }
        public void modifyAttributes(Name name, int op, Attributes attrs) throws NamingException { modifyAttributes(name.toString(), op, attrs); }
        public void modifyAttributes(Name name, ModificationItem[] mods) throws NamingException { modifyAttributes(name.toString(), mods); }
        public void bind(Name name, Object obj, Attributes attrs) throws NamingException { bind(name.toString(), obj, attrs); }
        public void rebind(Name name, Object obj, Attributes attrs) throws NamingException { rebind(name.toString(), obj, attrs); }
        public DirContext createSubcontext(Name name, Attributes attrs) throws NamingException { throw unsupported(); }
        public DirContext createSubcontext(String name, Attributes attrs) throws NamingException { throw unsupported(); }
        public DirContext getSchema(Name name) throws NamingException { throw unsupported(); }
        public DirContext getSchema(String name) throws NamingException { throw unsupported(); }
        public DirContext getSchemaClassDefinition(Name name) throws NamingException { throw unsupported(); }
        public DirContext getSchemaClassDefinition(String name) throws NamingException { throw unsupported(); }
        public NamingEnumeration<SearchResult> search(Name name, Attributes match, String[] ids) throws NamingException { return search(name.toString(), match, ids); }
        public NamingEnumeration<SearchResult> search(Name name, Attributes match) throws NamingException { return search(name.toString(), match); }
        public NamingEnumeration<SearchResult> search(Name name, String filter, SearchControls cons) throws NamingException { throw unsupported(); }
        public NamingEnumeration<SearchResult> search(String name, String filter, SearchControls cons) throws NamingException { throw unsupported(); }
        public NamingEnumeration<SearchResult> search(Name name, String filter, Object[] args, SearchControls cons) throws NamingException { throw unsupported(); }
        public NamingEnumeration<SearchResult> search(String name, String filter, Object[] args, SearchControls cons) throws NamingException { throw unsupported(); }
        public Object lookup(Name name) throws NamingException { return lookup(name.toString()); }
        public void bind(Name name, Object obj) throws NamingException { bind(name.toString(), obj, null); }
        public void bind(String name, Object obj) throws NamingException { bind(name, obj, null); }
        public void rebind(Name name, Object obj) throws NamingException { rebind(name.toString(), obj, null); }
        public void rebind(String name, Object obj) throws NamingException { rebind(name, obj, null); }
        public void unbind(Name name) throws NamingException { unbind(name.toString()); }
        public void unbind(String name) throws NamingException { objects.remove(name); attributes.remove(name); }
        public void rename(Name oldName, Name newName) throws NamingException { throw unsupported(); }
        public void rename(String oldName, String newName) throws NamingException { throw unsupported(); }
        public NamingEnumeration<NameClassPair> list(Name name) throws NamingException { throw unsupported(); }
        public NamingEnumeration<NameClassPair> list(String name) throws NamingException { throw unsupported(); }
        public NamingEnumeration<Binding> listBindings(Name name) throws NamingException { throw unsupported(); }
        public NamingEnumeration<Binding> listBindings(String name) throws NamingException { throw unsupported(); }
        public void destroySubcontext(Name name) throws NamingException { throw unsupported(); }
        public void destroySubcontext(String name) throws NamingException { throw unsupported(); }
        public Context createSubcontext(Name name) throws NamingException { throw unsupported(); }
        public Context createSubcontext(String name) throws NamingException { throw unsupported(); }
        public Object lookupLink(Name name) throws NamingException { return lookup(name); }
        public Object lookupLink(String name) throws NamingException { return lookup(name); }
        public NameParser getNameParser(Name name) throws NamingException { throw unsupported(); }
        public NameParser getNameParser(String name) throws NamingException { throw unsupported(); }
        public Name composeName(Name name, Name prefix) throws NamingException { return ((Name) prefix.clone()).addAll(name); }
        public String composeName(String name, String prefix) throws NamingException { return prefix + "/" + name; }
        public Object addToEnvironment(String prop, Object val) { return environment.put(prop, val); }
        public Object removeFromEnvironment(String prop) { return environment.remove(prop); }
        public Hashtable<?, ?> getEnvironment() { return environment; }
        public void close() { }
        public String getNameInNamespace() { return ""; }
    }

    static MemoryDirContext shared;

    /** Gives the one shared in-memory directory. */
    public static class DirFactory implements InitialContextFactory {
        public Context getInitialContext(Hashtable<?, ?> env) {
            if (shared == null) {
                shared = new MemoryDirContext(env);
            }
            return shared;
        }
    }

    /** A provider whose contexts are not directories. */
    public static class PlainFactory implements InitialContextFactory {
        public Context getInitialContext(Hashtable<?, ?> env) throws NamingException {
            return new InitialContext(new Hashtable<Object, Object>()) { };
        }
    }

    /** Stores a StringBuilder as its text with a "kind" attribute added; other objects are left to the next factory. */
    public static class BuilderState implements DirStateFactory {
        public Result getStateToBind(Object obj, Name name, Context ctx, Hashtable<?, ?> env, Attributes in) {
            if (!(obj instanceof StringBuilder)) {
                return null;
            }
            Attributes out = in == null ? new BasicAttributes(true) : (Attributes) in.clone();
            out.put("kind", "builder");
            return new Result(obj.toString(), out);
        }

        public Object getStateToBind(Object obj, Name name, Context ctx, Hashtable<?, ?> env) {
            return "plain-" + obj;
        }
    }

    /** A plain state factory: integers are stored as their hexadecimal text. */
    public static class HexState implements StateFactory {
        public Object getStateToBind(Object obj, Name name, Context ctx, Hashtable<?, ?> env) {
            return obj instanceof Integer ? Integer.toHexString((Integer) obj) : null;
        }
    }

    /** Makes a text bound under a "kind" attribute into "kind:text"; the four-argument form marks itself. */
    public static class KindObjects implements DirObjectFactory {
        public Object getObjectInstance(Object obj, Name name, Context ctx, Hashtable<?, ?> env, Attributes attrs)
                throws NamingException {
            Attribute kind = attrs == null ? null : attrs.get("KIND");
            return kind == null ? null : kind.get() + ":" + obj;
        }

        public Object getObjectInstance(Object obj, Name name, Context ctx, Hashtable<?, ?> env) {
            return "no attributes:" + obj;
        }
    }

    static String text(NamingEnumeration<?> e) throws NamingException {
        List<Object> all = new ArrayList<Object>();
        while (e.hasMore()) {
            all.add(e.next());
        }
        return all.toString();
    }

    static String show(Object value) {
        if (value instanceof int[]) {
            return java.util.Arrays.toString((int[]) value);
        }
        if (value instanceof Object[]) {
            return java.util.Arrays.toString((Object[]) value);
        }
        return String.valueOf(value);
    }

    interface Step {
        Object run() throws Exception;
    }

    static void check(String label, Step step) {
        try {
            System.out.println(label + " -> " + show(step.run()));
        } catch (Exception e) {
            System.out.println(label + " -> " + e);
        }
    }

    static void attributes() throws Exception {
        System.out.println("== BasicAttribute");
        final BasicAttribute set = new BasicAttribute("mail", "a@x");
        final BasicAttribute list = new BasicAttribute("seq", "a", true);
        check("empty", () -> new BasicAttribute("cn"));
        check("empty ordered get()", () -> new BasicAttribute("cn", true).get());
        check("add dup unordered", () -> set.add("a@x"));
        check("add null", () -> set.add(null));
        check("add null again", () -> set.add(null));
        check("add int[]{1,2}", () -> set.add(new int[] {1, 2}));
        check("add equal int[]", () -> set.add(new int[] {1, 2}));
        check("add long[]{1,2}", () -> set.add(new long[] {1, 2}));
        check("contains int[]{1,2}", () -> set.contains(new int[] {1, 2}));
        check("contains int[]{2,1}", () -> set.contains(new int[] {2, 1}));
        check("contains null", () -> set.contains(null));
        check("size", () -> set.size());
        check("add(0, dup)", () -> { set.add(0, "a@x"); return set; });
        check("set(0, dup)", () -> set.set(0, null));
        check("set(0, new)", () -> set.set(0, "b@x"));
        check("remove int[]{1,2}", () -> set.remove(new int[] {1, 2}));
        check("remove missing", () -> set.remove("zz"));
        check("remove(1)", () -> set.remove(1));
        check("remove long[]{1,2}", () -> set.remove(new long[] {1, 2}));
        check("unordered", () -> set);
        check("add dup ordered", () -> list.add("a"));
        check("add(0, dup) ordered", () -> { list.add(0, "b"); return list; });
        check("get(1) ordered", () -> list.get(1));
        check("getAll ordered", () -> text(list.getAll()));
        check("syntax", () -> list.getAttributeSyntaxDefinition());
        check("definition", () -> list.getAttributeDefinition());

        System.out.println("== equality");
        String[] labels = {"same", "id case", "ordering", "set order", "list order", "list same", "set int[]", "list int[]",
            "int[]/long[]", "Object[] with null", "sizes", "null values"};
        Attribute[][] pairs = {
            {new BasicAttribute("a", "1"), new BasicAttribute("a", "1")},
            {new BasicAttribute("a", "1"), new BasicAttribute("A", "1")},
            {new BasicAttribute("a", "1"), new BasicAttribute("a", "1", true)},
            {values("a", false, "1", "2"), values("a", false, "2", "1")},
            {values("a", true, "1", "2"), values("a", true, "2", "1")},
            {values("a", true, "1", "2"), values("a", true, "1", "2")},
            {values("a", false, new int[] {1, 2}), values("a", false, new int[] {1, 2})},
            {values("a", true, new int[] {1, 2}), values("a", true, new int[] {1, 2})},
            {values("a", true, new int[] {1, 2}), values("a", true, new long[] {1, 2})},
            {values("a", true, new Object[] {"x", null}), values("a", true, new Object[] {"x", null})},
            {values("a", false, "1"), values("a", false, "1", "2")},
            {values("a", false, (Object) null), values("a", false, (Object) null)},
        };
        for (int i = 0; i < pairs.length; i++) {
            Attribute[] pair = pairs[i];
            System.out.println(labels[i] + ": equals " + pair[0].equals(pair[1]) + " "
                + pair[1].equals(pair[0]) + " hash " + (pair[0].hashCode() == pair[1].hashCode()));
        }
        System.out.println("hash " + values("id", false, "v", new int[] {7, 8}, null).hashCode() + " " + new BasicAttribute("id").hashCode());
        System.out.println("not an attribute " + new BasicAttribute("a", "1").equals("a: 1"));

        BasicAttribute original = values("c", false, "1", "2");
        BasicAttribute copy = (BasicAttribute) original.clone();
        copy.add("3");
        copy.remove("1");
        System.out.println("clone " + original + " / " + copy + " ordered " + copy.isOrdered());
        copy.clear();
        System.out.println("cleared " + copy + " size " + copy.size());
    }

    static BasicAttribute values(String id, boolean ordered, Object... values) {
        BasicAttribute attr = new BasicAttribute(id, ordered);
        for (Object value : values) {
            attr.add(value);
        }
        return attr;
    }

    static void attributeSets() throws Exception {
        System.out.println("== BasicAttributes");
        BasicAttributes none = new BasicAttributes();
        System.out.println(none + " size " + none.size() + " ignore case " + none.isCaseIgnored());
        BasicAttributes blind = new BasicAttributes("CN", "Ann", true);
        blind.put("Mail", "ann@x");
        blind.put(values("objectClass", false, "top", "person"));
        System.out.println(blind.get("cn") + " / " + blind.get("MAIL") + " / " + blind.get("missing"));
        System.out.println("replaced " + blind.put("cn", "Anne"));
        System.out.println("ids " + text(blind.getIDs()));
        System.out.println("all " + text(blind.getAll()));
        System.out.println("text " + blind);
        BasicAttributes exact = new BasicAttributes("CN", "Ann");
        System.out.println("exact get cn " + exact.get("cn") + ", CN " + exact.get("CN"));
        System.out.println("remove cn " + exact.remove("cn") + ", CN " + exact.remove("CN") + " size " + exact.size());

        BasicAttributes a = new BasicAttributes(true);
        a.put("x", "1");
        a.put("y", "2");
        BasicAttributes b = new BasicAttributes(true);
        b.put("Y", "2");
        b.put("X", "1");
        BasicAttributes c = new BasicAttributes(false);
        c.put("x", "1");
        c.put("y", "2");
        System.out.println("equal ignoring case " + a.equals(b) + " hash " + (a.hashCode() == b.hashCode()));
        System.out.println("equal exact/ignoring " + a.equals(c) + " " + c.equals(a));
        System.out.println("hash values " + a.hashCode() + " " + c.hashCode());
        BasicAttributes copy = (BasicAttributes) a.clone();
        copy.get("x").add("9");
        copy.put("z", "3");
        System.out.println("clone shares attributes " + a.get("x") + " / " + copy.get("x") + " sizes " + a.size() + " " + copy.size());
        System.out.println("equal after change " + a.equals(copy));
    }

    static void texts() {
        System.out.println("== texts");
        BasicAttribute attr = values("cn", false, "Ann", "Bo");
        for (int op : new int[] {DirContext.ADD_ATTRIBUTE, DirContext.REPLACE_ATTRIBUTE, DirContext.REMOVE_ATTRIBUTE}) {
            System.out.println(op + " " + new ModificationItem(op, attr));
        }
        final Attribute nothing = null;
        check("mod 0", () -> new ModificationItem(0, attr));
        check("mod 4 null", () -> new ModificationItem(4, nothing));
        check("mod 1 null", () -> new ModificationItem(DirContext.ADD_ATTRIBUTE, nothing));
        System.out.println(new SearchResult("cn=Ann", "obj", new BasicAttributes("cn", "Ann")));
        System.out.println(new SearchResult("cn=Ann", null, new BasicAttributes(), false));
        System.out.println(new SearchResult("cn=Ann", "my.Class", 5, null, true));
        SearchResult result = new SearchResult("n", "o", null);
        result.setAttributes(new BasicAttributes("k", "v"));
        System.out.println(result.getAttributes() + " " + result.getClassName());
        SearchControls defaults = new SearchControls();
        System.out.println("controls " + defaults.getSearchScope() + " " + defaults.getCountLimit() + " " + defaults.getTimeLimit()
            + " " + show(defaults.getReturningAttributes()) + " " + defaults.getReturningObjFlag() + " " + defaults.getDerefLinkFlag());
        SearchControls full = new SearchControls(SearchControls.SUBTREE_SCOPE, 10, 500, new String[] {"cn"}, true, true);
        System.out.println("controls " + full.getSearchScope() + " " + full.getCountLimit() + " " + full.getTimeLimit()
            + " " + show(full.getReturningAttributes()) + " " + full.getReturningObjFlag() + " " + full.getDerefLinkFlag());
        System.out.println("scopes " + SearchControls.OBJECT_SCOPE + " " + SearchControls.ONELEVEL_SCOPE + " " + SearchControls.SUBTREE_SCOPE);

        AttributeModificationException failed = new AttributeModificationException("some failed");
        System.out.println(failed);
        failed.setUnexecutedModifications(new ModificationItem[] {new ModificationItem(DirContext.REMOVE_ATTRIBUTE, attr)});
        System.out.println(failed + " / " + failed.getUnexecutedModifications().length);
        NamingException[] failures = {
            new AttributeInUseException("in use"), new InvalidAttributeIdentifierException("bad id"),
            new InvalidAttributesException(), new InvalidAttributeValueException("bad value"),
            new InvalidSearchControlsException("bad controls"), new InvalidSearchFilterException("(x"),
            new NoSuchAttributeException("gone"), new SchemaViolationException("schema"),
        };
        for (NamingException failure : failures) {
            System.out.println(failure + " " + failure.getExplanation());
        }
    }

    static void directory() throws Exception {
        System.out.println("== directory");
        Hashtable<String, Object> env = new Hashtable<String, Object>();
        env.put(Context.INITIAL_CONTEXT_FACTORY, DirFactory.class.getName());
        env.put(Context.STATE_FACTORIES, "no.such.Factory:" + BuilderState.class.getName() + ":" + HexState.class.getName());
        env.put(Context.OBJECT_FACTORIES, KindObjects.class.getName());
        final InitialDirContext ctx = new InitialDirContext(env);
        BasicAttributes ann = new BasicAttributes(true);
        ann.put("cn", "Ann");
        ann.put(values("objectClass", false, "top", "person"));
        ann.put("mail", "ann@x");
        ctx.bind("ann", new StringBuilder("A"), ann);
        BasicAttributes bo = new BasicAttributes(true);
        bo.put("cn", "Bo");
        bo.put(values("objectClass", false, "top", "device"));
        ctx.bind("bo", 255, bo);
        ctx.bind("cy", "plain", new BasicAttributes("cn", "Cy"));
        check("bind again", () -> { ctx.bind("bo", 1, null); return null; });
        System.out.println("stored " + shared.objects);
        check("lookup ann", () -> ctx.lookup("ann"));
        check("lookup bo", () -> ctx.lookup("bo"));
        check("lookup missing", () -> ctx.lookup("dee"));
        check("attrs ann", () -> ctx.getAttributes("ann"));
        check("attrs ann cn,MAIL,none", () -> ctx.getAttributes("ann", new String[] {"cn", "MAIL", "none"}));
        check("attrs ann no ids", () -> ctx.getAttributes(new CompositeName("ann"), new String[0]));

        ctx.modifyAttributes("ann", DirContext.ADD_ATTRIBUTE, new BasicAttributes("mail", "ann@y"));
        check("after add", () -> ctx.getAttributes("ann", new String[] {"mail"}));
        check("add in use", () -> { ctx.modifyAttributes("ann", DirContext.ADD_ATTRIBUTE, new BasicAttributes("mail", "ann@y")); return null; });
        ctx.modifyAttributes("ann", new ModificationItem[] {
            new ModificationItem(DirContext.REPLACE_ATTRIBUTE, new BasicAttribute("cn", "Anne")),
            new ModificationItem(DirContext.REMOVE_ATTRIBUTE, new BasicAttribute("mail", "ann@x")),
            new ModificationItem(DirContext.ADD_ATTRIBUTE, new BasicAttribute("phone", "123")),
        });
        check("after mods", () -> ctx.getAttributes("ann", new String[] {"cn", "mail", "phone", "kind"}));
        BasicAttributes phone = new BasicAttributes(true);
        phone.put(new BasicAttribute("PHONE"));
        ctx.modifyAttributes("ann", DirContext.REMOVE_ATTRIBUTE, phone);
        check("phone removed", () -> ctx.getAttributes("ann", new String[] {"phone"}));
        check("remove missing", () -> { ctx.modifyAttributes("cy", DirContext.REMOVE_ATTRIBUTE, new BasicAttributes("mail", null)); return null; });

        BasicAttributes person = new BasicAttributes("objectclass", "person", true);
        check("search person", () -> text(ctx.search("", person)));
        BasicAttributes top = new BasicAttributes(true);
        top.put(new BasicAttribute("objectClass", "top"));
        check("search top, cn", () -> text(ctx.search("", top, new String[] {"cn"})));
        BasicAttributes hasCn = new BasicAttributes(true);
        hasCn.put(new BasicAttribute("CN"));
        check("search any cn, kind", () -> text(ctx.search(new CompositeName(""), hasCn, new String[] {"kind"})));
        check("search none", () -> text(ctx.search("", new BasicAttributes("cn", "Zed"))));
        check("filter search", () -> ctx.search("", "(cn=*)", new SearchControls()));

        Hashtable<String, Object> plainEnv = new Hashtable<String, Object>();
        plainEnv.put(Context.INITIAL_CONTEXT_FACTORY, PlainFactory.class.getName());
        check("plain provider", () -> new InitialDirContext(plainEnv).getAttributes("x"));
        try {
            new InitialDirContext().getAttributes("x");
        } catch (NoInitialContextException e) {
            System.out.println("no provider -> " + e.getClass().getName());
        }
    }

    static void manager() throws Exception {
        System.out.println("== DirectoryManager");
        Hashtable<String, Object> env = new Hashtable<String, Object>();
        env.put(Context.OBJECT_FACTORIES, KindObjects.class.getName());
        Attributes kind = new BasicAttributes("kind", "k", true);
        System.out.println(DirectoryManager.getObjectInstance("v", null, null, env, kind));
        System.out.println(DirectoryManager.getObjectInstance("v", null, null, env, null));
        System.out.println(javax.naming.spi.NamingManager.getObjectInstance("v", null, null, env));
        System.out.println(DirectoryManager.getObjectInstance("v", null, null, new Hashtable<Object, Object>(), kind));

        env.put(Context.STATE_FACTORIES, BuilderState.class.getName());
        DirStateFactory.Result r = DirectoryManager.getStateToBind(new StringBuilder("sb"), null, null, env, kind);
        System.out.println(r.getObject() + " " + r.getAttributes() + " in " + kind);
        r = DirectoryManager.getStateToBind(7, null, null, env, kind);
        System.out.println(r.getObject() + " " + (r.getAttributes() == kind));
        System.out.println(javax.naming.spi.NamingManager.getStateToBind(7, null, null, env));
        env.put(Context.STATE_FACTORIES, HexState.class.getName());
        r = DirectoryManager.getStateToBind(26, null, null, env, kind);
        System.out.println(r.getObject() + " " + (r.getAttributes() == kind));

        MemoryDirContext target = new MemoryDirContext(env);
        target.attributes.put("e", new BasicAttributes("cn", "E"));
        CannotProceedException cpe = new CannotProceedException("go on");
        cpe.setResolvedObj(target);
        System.out.println("continue " + DirectoryManager.getContinuationDirContext(cpe).getAttributes("e"));
        System.out.println("environment has cpe " + (cpe.getEnvironment() == null ? "none" : cpe.getEnvironment().get(javax.naming.spi.NamingManager.CPE) == cpe));
        CannotProceedException stuck = new CannotProceedException("stuck");
        try {
            DirectoryManager.getContinuationDirContext(stuck).getAttributes("e");
            System.out.println("continued");
        } catch (CannotProceedException e) {
            System.out.println("thrown back " + (e == stuck) + " " + e);
        }

        System.out.println("== ResolveResult");
        ResolveResult rr = new ResolveResult("obj", "a/b");
        System.out.println(rr.getResolvedObj() + " " + rr.getRemainingName() + " size " + rr.getRemainingName().size());
        rr.appendRemainingComponent("c/x");
        rr.appendRemainingName(new CompositeName("d/e"));
        rr.appendRemainingComponent(null);
        System.out.println(rr.getRemainingName() + " size " + rr.getRemainingName().size());
        Name given = new CompositeName("x/y");
        ResolveResult copy = new ResolveResult("o", given);
        given.add("z");
        System.out.println(copy.getRemainingName() + " vs " + given);
        copy.setRemainingName(null);
        copy.appendRemainingName(new CompositeName("p"));
        copy.setResolvedObj(3);
        System.out.println(copy.getRemainingName() + " " + copy.getResolvedObj());
    }

    public static void main(String[] args) throws Exception {
        attributes();
        attributeSets();
        texts();
        directory();
        manager();
    }
}
