import com.vantri.kelvra.lang.ModuleLoader;

/**
 * Loadable modules: a module opened with ModuleLoader binds the natives of a class through the
 * native table it exports; handles that load did not return (or that were unloaded) are refused,
 * and so is a module without a table.
 */
public class Main {
    interface Call {
        Object run() throws Throwable;
    }

    static void show(String what, Call call) {
        try {
            System.out.println(what + ": " + call.run());
        } catch (Throwable t) {
            String m = t.getMessage();
            System.out.println(what + ": " + t.getClass().getName() + (m == null ? "" : ": " + m));
        }
    }

    public static void main(String[] args) throws Exception {
        System.out.println("module loading enabled: " + ModuleLoader.isEnabled());
        final long module = ModuleLoader.loadModule(System.mapLibraryName("kelvra_module_fixture"));
        System.out.println("module opened: " + (module != 0));
        show("answer() before binding", () -> ModNatives.answer());
        ModuleLoader.registerLoadedClass(module, ModNatives.class);
        show("answer() after binding", () -> ModNatives.answer());
        show("twice(21)", () -> ModNatives.twice(21));
        show("twice(-5)", () -> ModNatives.twice(-5));
        show("a class the table does not name", () -> {
            ModuleLoader.registerLoadedClass(module, Main.class);
            return "nothing bound";
        });
        show("null class", () -> {
            ModuleLoader.registerLoadedClass(module, null);
            return "bound";
        });
        show("a handle load did not return", () -> {
            ModuleLoader.registerLoadedClass(module + 8, ModNatives.class);
            return "bound";
        });
        show("handle 0", () -> {
            ModuleLoader.unload(0);
            return "unloaded";
        });
        final long plain = ModuleLoader.load(System.mapLibraryName("kelvra_javajni"));
        show("a library without a native table", () -> {
            ModuleLoader.registerLoadedClass(plain, ModNatives.class);
            return "bound";
        });
        ModuleLoader.unload(plain);
        show("a missing module", () -> ModuleLoader.load("libkelvra_no_such_module.so") != 0);
        show("a module asking for an unsupported JNI version", () -> ModuleLoader.load(System.mapLibraryName("kelvra_onload_unsupported")));
        show("null path", () -> ModuleLoader.load(null));
        ModuleLoader.unload(module);
        show("answer() after the module was unloaded", () -> ModNatives.answer());
        show("the unloaded handle", () -> {
            ModuleLoader.registerLoadedClass(module, ModNatives.class);
            return "bound";
        });
        show("unload again", () -> {
            ModuleLoader.unload(module);
            return "unloaded";
        });
    }
}
