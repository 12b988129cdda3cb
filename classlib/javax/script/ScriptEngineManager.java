package javax.script;

import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.Iterator;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.ServiceConfigurationError;
import java.util.ServiceLoader;
import java.util.Set;

/**
 * Finds script engines: the factories installed as services of a class loader (the thread's
 * context loader by default) and those registered here by name, extension or MIME type. Engines
 * it makes share its global scope.
 */
public class ScriptEngineManager {
    private final Set<ScriptEngineFactory> engineSpis = new LinkedHashSet<ScriptEngineFactory>();
    private final Map<String, ScriptEngineFactory> nameAssociations = new HashMap<String, ScriptEngineFactory>();
    private final Map<String, ScriptEngineFactory> extensionAssociations = new HashMap<String, ScriptEngineFactory>();
    private final Map<String, ScriptEngineFactory> mimeTypeAssociations = new HashMap<String, ScriptEngineFactory>();
    private Bindings globalScope = new SimpleBindings();

    public ScriptEngineManager() {
        this(Thread.currentThread().getContextClassLoader());
    }

    public ScriptEngineManager(ClassLoader loader) {
        // A provider that cannot be loaded is reported and passed over; a list that cannot be read ends the search.
        Iterator<ScriptEngineFactory> found = ServiceLoader.load(ScriptEngineFactory.class, loader).iterator();
        while (true) {
            try {
                if (!found.hasNext()) {
                    return;
                }
            } catch (ServiceConfigurationError e) {
                System.err.println("ScriptEngineManager providers.hasNext(): " + e.getMessage());
                return;
            }
            try {
                engineSpis.add(found.next());
            } catch (ServiceConfigurationError e) {
                System.err.println("ScriptEngineManager providers.next(): " + e.getMessage());
            }
        }
    }

    public void setBindings(Bindings bindings) {
        if (bindings == null) {
            throw new IllegalArgumentException("Global scope cannot be null.");
        }
        globalScope = bindings;
    }

    public Bindings getBindings() {
        return globalScope;
    }

    public void put(String key, Object value) {
        globalScope.put(key, value);
    }

    public Object get(String key) {
        return globalScope.get(key);
    }

    // The three ways of looking an engine up differ only in the factory's list they search.
    private static final int BY_NAME = 0;
    private static final int BY_EXTENSION = 1;
    private static final int BY_MIME_TYPE = 2;

    private ScriptEngine engineFor(String key, Map<String, ScriptEngineFactory> registered, int kind) {
        if (key == null) {
            throw new NullPointerException();
        }
        ScriptEngineFactory factory = registered.get(key);
        if (factory != null) {
            ScriptEngine engine = make(factory);
            if (engine != null) {
                return engine;
            }
        }
        for (ScriptEngineFactory spi : engineSpis) {
            List<String> keys;
            try {
                keys = kind == BY_NAME ? spi.getNames() : kind == BY_EXTENSION ? spi.getExtensions() : spi.getMimeTypes();
            } catch (Exception e) {
                continue;
            }
            if (keys != null && keys.contains(key)) {
                ScriptEngine engine = make(spi);
                if (engine != null) {
                    return engine;
                }
            }
        }
        return null;
    }

    // An engine of the factory sharing this manager's global scope; null when the factory fails.
    private ScriptEngine make(ScriptEngineFactory factory) {
        try {
            ScriptEngine engine = factory.getScriptEngine();
            engine.setBindings(getBindings(), ScriptContext.GLOBAL_SCOPE);
            return engine;
        } catch (Exception e) {
            return null;
        }
    }

    public ScriptEngine getEngineByName(String shortName) {
        return engineFor(shortName, nameAssociations, BY_NAME);
    }

    public ScriptEngine getEngineByExtension(String extension) {
        return engineFor(extension, extensionAssociations, BY_EXTENSION);
    }

    public ScriptEngine getEngineByMimeType(String mimeType) {
        return engineFor(mimeType, mimeTypeAssociations, BY_MIME_TYPE);
    }

    public List<ScriptEngineFactory> getEngineFactories() {
        return Collections.unmodifiableList(new ArrayList<ScriptEngineFactory>(engineSpis));
    }

    public void registerEngineName(String name, ScriptEngineFactory factory) {
        if (name == null || factory == null) {
            throw new NullPointerException();
        }
        nameAssociations.put(name, factory);
    }

    public void registerEngineMimeType(String type, ScriptEngineFactory factory) {
        if (type == null || factory == null) {
            throw new NullPointerException();
        }
        mimeTypeAssociations.put(type, factory);
    }

    public void registerEngineExtension(String extension, ScriptEngineFactory factory) {
        if (extension == null || factory == null) {
            throw new NullPointerException();
        }
        extensionAssociations.put(extension, factory);
    }
}
