package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.FIELD;
import static java.lang.annotation.ElementType.METHOD;

/** A property that holds the child elements no other property binds. */
@Retention(RUNTIME)
@Target({FIELD, METHOD})
public @interface XmlAnyElement {
    boolean lax() default false;

    Class<? extends DomHandler> value() default W3CDomHandler.class;
}
