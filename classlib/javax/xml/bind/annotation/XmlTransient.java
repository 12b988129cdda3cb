package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.FIELD;
import static java.lang.annotation.ElementType.METHOD;
import static java.lang.annotation.ElementType.TYPE;

/** Leaves a property or a class out of the binding. */
@Retention(RUNTIME)
@Target({FIELD, METHOD, TYPE})
public @interface XmlTransient {
}
