package javax.xml.bind;

import com.vantri.kelvra.xml.bind.JAXBContextImpl;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;

/**
 * The entry to the binding: the set of classes it knows, and the marshallers and unmarshallers
 * that work with them. The library's own context binds annotated classes by reflection.
 */
public abstract class JAXBContext {
    public static final String JAXB_CONTEXT_FACTORY = "javax.xml.bind.context.factory";

    protected JAXBContext() {
    }

    public static JAXBContext newInstance(String contextPath) throws JAXBException {
        return newInstance(contextPath, Thread.currentThread().getContextClassLoader());
    }

    public static JAXBContext newInstance(String contextPath, ClassLoader classLoader) throws JAXBException {
        return newInstance(contextPath, classLoader, Collections.<String, Object>emptyMap());
    }

    /**
     * Binds, for each package of the colon-separated path, its ObjectFactory class, or else the
     * classes its jaxb.index resource names (one simple name a line, '#' starting a comment).
     */
    public static JAXBContext newInstance(String contextPath, ClassLoader classLoader, Map<String, ?> properties)
            throws JAXBException {
        if (contextPath == null) {
            throw new JAXBException("no ObjectFactory or jaxb.index in the empty context path");
        }
        ClassLoader loader = classLoader != null ? classLoader : ClassLoader.getSystemClassLoader();
        List<Class<?>> classes = new ArrayList<>();
        for (String pkg : contextPath.split(":")) {
            if (pkg.isEmpty()) continue;
            try {
                classes.add(Class.forName(pkg + ".ObjectFactory", false, loader));
                continue;
            } catch (ClassNotFoundException e) {
                // no factory: the package's index may name its classes
            }
            InputStream in = loader.getResourceAsStream(pkg.replace('.', '/') + "/jaxb.index");
            if (in == null) {
                throw new JAXBException("\"" + pkg + "\" doesnt contain ObjectFactory.class or jaxb.index");
            }
            try (BufferedReader r = new BufferedReader(new InputStreamReader(in, "UTF-8"))) {
                String line;
                while ((line = r.readLine()) != null) {
                    int hash = line.indexOf('#');
                    if (hash >= 0) line = line.substring(0, hash);
                    line = line.trim();
                    if (line.isEmpty()) continue;
                    classes.add(Class.forName(pkg + "." + line, false, loader));
                }
            } catch (IOException | ClassNotFoundException e) {
                throw new JAXBException(e.toString(), e);
            }
        }
        return newInstance(classes.toArray(new Class<?>[0]), properties);
    }

    public static JAXBContext newInstance(Class<?>... classesToBeBound) throws JAXBException {
        return newInstance(classesToBeBound, Collections.<String, Object>emptyMap());
    }

    public static JAXBContext newInstance(Class<?>[] classesToBeBound, Map<String, ?> properties)
            throws JAXBException {
        if (classesToBeBound == null) {
            throw new IllegalArgumentException();
        }
        for (int i = classesToBeBound.length - 1; i >= 0; i--) {
            if (classesToBeBound[i] == null) {
                throw new IllegalArgumentException();
            }
        }
        return new JAXBContextImpl(classesToBeBound);
    }

    public abstract Unmarshaller createUnmarshaller() throws JAXBException;

    public abstract Marshaller createMarshaller() throws JAXBException;

    @Deprecated
    public abstract Validator createValidator() throws JAXBException;

    public <T> Binder<T> createBinder(Class<T> domType) {
        throw new UnsupportedOperationException("createBinder");
    }

    public Binder<org.w3c.dom.Node> createBinder() {
        return createBinder(org.w3c.dom.Node.class);
    }

    public JAXBIntrospector createJAXBIntrospector() {
        throw new UnsupportedOperationException("createJAXBIntrospector");
    }

    public void generateSchema(SchemaOutputResolver outputResolver) throws IOException {
        throw new UnsupportedOperationException("generateSchema");
    }
}
