package javax.xml.bind.annotation.adapters;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.ElementType.PACKAGE;
import static java.lang.annotation.RetentionPolicy.RUNTIME;

/** Several {@link XmlJavaTypeAdapter}s on one package. */
@Retention(RUNTIME)
@Target({PACKAGE})
public @interface XmlJavaTypeAdapters {
    XmlJavaTypeAdapter[] value();
}
