package sun.reflect.generics;

import java.lang.reflect.Constructor;
import java.lang.reflect.GenericDeclaration;
import java.lang.reflect.GenericSignatureFormatError;
import java.lang.reflect.Method;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import java.util.ArrayList;

/**
 * Reads the generic signatures of the class-file Signature attribute into the reflection types
 * (classes, ParameterizedType, TypeVariable, WildcardType, GenericArrayType). A malformed signature
 * gives a GenericSignatureFormatError; a class it names that cannot be found a
 * TypeNotPresentException. Type variables are looked up in the declaration that the signature belongs
 * to, then in the classes and methods that enclose it.
 */
public final class SignatureParser {
    private final String sig;
    private int pos;
    /** Where type variables are looked up first; its enclosing declarations follow. */
    private final GenericDeclaration scope;
    /** Type variables being declared by the signature itself (its own type parameters). */
    private TypeVariable<?>[] own = new TypeVariable<?>[0];
    /** Whether the signature declares the scope's type parameters (a class or method signature). */
    private boolean declaresScope;

    private SignatureParser(String sig, GenericDeclaration scope) {
        this.sig = sig;
        this.scope = scope;
    }

    // ---- entry points ----

    /** The type of a field signature. */
    public static Type fieldType(String sig, Class<?> declaring) {
        SignatureParser p = new SignatureParser(sig, declaring);
        Type t = p.fieldTypeSignature();
        p.end();
        return t;
    }

    /** The parts of a class signature: type parameters, superclass, interfaces. */
    public static final class ClassSignature {
        public TypeVariable<?>[] typeParameters;
        public Type superclass;
        public Type[] interfaces;
    }

    public static ClassSignature classSignature(String sig, Class<?> declaring) {
        SignatureParser p = new SignatureParser(sig, declaring);
        ClassSignature result = new ClassSignature();
        result.typeParameters = p.typeParameters(declaring);
        result.superclass = p.classTypeSignature();
        ArrayList<Type> interfaces = new ArrayList<Type>();
        while (!p.atEnd()) {
            interfaces.add(p.classTypeSignature());
        }
        result.interfaces = interfaces.toArray(new Type[interfaces.size()]);
        return result;
    }

    /** The parts of a method or constructor signature. */
    public static final class MethodSignature {
        public TypeVariable<?>[] typeParameters;
        public Type[] parameterTypes;
        public Type returnType;
        public Type[] exceptionTypes;
    }

    public static MethodSignature methodSignature(String sig, GenericDeclaration executable) {
        SignatureParser p = new SignatureParser(sig, executable);
        MethodSignature result = new MethodSignature();
        result.typeParameters = p.typeParameters(executable);
        p.expect('(');
        ArrayList<Type> params = new ArrayList<Type>();
        while (p.peek() != ')') {
            params.add(p.typeSignature());
        }
        p.expect(')');
        result.parameterTypes = params.toArray(new Type[params.size()]);
        if (p.peek() == 'V') {
            p.pos++;
            result.returnType = void.class;
        } else {
            result.returnType = p.typeSignature();
        }
        ArrayList<Type> exceptions = new ArrayList<Type>();
        while (!p.atEnd()) {
            p.expect('^');
            exceptions.add(p.peek() == 'T' ? p.typeVariableSignature() : p.classTypeSignature());
        }
        result.exceptionTypes = exceptions.toArray(new Type[exceptions.size()]);
        return result;
    }

    // ---- the grammar ----

    private GenericSignatureFormatError error() {
        return new GenericSignatureFormatError("Signature Parse error: " + sig + " at " + pos);
    }

    private boolean atEnd() {
        return pos >= sig.length();
    }

    private char peek() {
        if (atEnd()) {
            throw error();
        }
        return sig.charAt(pos);
    }

    private void expect(char c) {
        if (peek() != c) {
            throw error();
        }
        pos++;
    }

    private void end() {
        if (!atEnd()) {
            throw error();
        }
    }

    /** An identifier up to one of the signature's delimiters. */
    private String identifier() {
        int start = pos;
        while (!atEnd() && ".;[/<>:".indexOf(sig.charAt(pos)) < 0) {
            pos++;
        }
        if (pos == start) {
            throw error();
        }
        return sig.substring(start, pos);
    }

    private TypeVariable<?>[] typeParameters(GenericDeclaration declaration) {
        declaresScope = true;
        if (atEnd() || peek() != '<') {
            return own;
        }
        pos++;
        ArrayList<TypeVariableImpl> vars = new ArrayList<TypeVariableImpl>();
        ArrayList<Integer> boundStarts = new ArrayList<Integer>();
        // The names first, so that bounds may refer to any of them (<T extends Comparable<T>>).
        while (peek() != '>') {
            String name = identifier();
            boundStarts.add(Integer.valueOf(pos));
            vars.add(new TypeVariableImpl(declaration, name));
            skipBounds();
        }
        pos++;
        int after = pos;
        own = vars.toArray(new TypeVariable<?>[vars.size()]);
        for (int i = 0; i < vars.size(); i++) {
            pos = boundStarts.get(i).intValue();
            ArrayList<Type> bounds = new ArrayList<Type>();
            expect(':');
            if (peek() != ':' && peek() != '>' && !isNextParameter()) {
                bounds.add(fieldTypeSignature());
            }
            while (!atEnd() && peek() == ':') {
                pos++;
                bounds.add(fieldTypeSignature());
            }
            vars.get(i).setBounds(bounds.isEmpty() ? new Type[] {Object.class} : bounds.toArray(new Type[bounds.size()]));
        }
        pos = after;
        return own;
    }

    /** Whether the text at pos starts the next type parameter (an identifier followed by ':'). */
    private boolean isNextParameter() {
        char c = peek();
        return c != 'L' && c != 'T' && c != '[';
    }

    private void skipBounds() {
        expect(':');
        if (peek() != ':' && peek() != '>' && !isNextParameter()) {
            fieldTypeSkip();
        }
        while (peek() == ':') {
            pos++;
            fieldTypeSkip();
        }
    }

    /** Moves past one field type signature without making types. */
    private void fieldTypeSkip() {
        int depth = 0;
        char c = peek();
        if (c == 'T') {
            pos = indexOrError(';', pos) + 1;
            return;
        }
        if (c == '[') {
            pos++;
            if ("BCDFIJSZ".indexOf(peek()) >= 0) {
                pos++;
            } else {
                fieldTypeSkip();
            }
            return;
        }
        expect('L');
        while (true) {
            c = peek();
            pos++;
            if (c == '<') {
                depth++;
            } else if (c == '>') {
                depth--;
            } else if (c == ';' && depth == 0) {
                return;
            }
        }
    }

    private int indexOrError(char c, int from) {
        int i = sig.indexOf(c, from);
        if (i < 0) {
            throw error();
        }
        return i;
    }

    private Type typeSignature() {
        char c = peek();
        Class<?> base = baseType(c);
        if (base != null) {
            pos++;
            return base;
        }
        return fieldTypeSignature();
    }

    private static Class<?> baseType(char c) {
        switch (c) {
            case 'B': return byte.class;
            case 'C': return char.class;
            case 'D': return double.class;
            case 'F': return float.class;
            case 'I': return int.class;
            case 'J': return long.class;
            case 'S': return short.class;
            case 'Z': return boolean.class;
            default: return null;
        }
    }

    private Type fieldTypeSignature() {
        char c = peek();
        if (c == 'L') {
            return classTypeSignature();
        }
        if (c == 'T') {
            return typeVariableSignature();
        }
        if (c == '[') {
            pos++;
            Type component = typeSignature();
            if (component instanceof Class) {
                return java.lang.reflect.Array.newInstance((Class<?>) component, 0).getClass();
            }
            return new GenericArrayTypeImpl(component);
        }
        throw error();
    }

    private Type classTypeSignature() {
        expect('L');
        StringBuilder name = new StringBuilder();
        // The package and the outermost class name.
        while (true) {
            name.append(identifier());
            if (peek() == '/') {
                name.append('.');
                pos++;
            } else {
                break;
            }
        }
        Type owner = null;
        Class<?> raw = load(name.toString());
        Type current = raw;
        while (true) {
            Type[] args = null;
            if (peek() == '<') {
                args = typeArguments();
            }
            if (args != null || owner instanceof ParameterizedTypeImpl) {
                current = new ParameterizedTypeImpl(raw, args == null ? new Type[0] : args,
                                                    owner != null ? owner : raw.getDeclaringClass());
            } else {
                current = raw;
            }
            char c = peek();
            if (c == ';') {
                pos++;
                return current;
            }
            if (c != '.') {
                throw error();
            }
            pos++;
            owner = current;
            name.append('$').append(identifier());
            raw = load(name.toString());
        }
    }

    private Type[] typeArguments() {
        expect('<');
        ArrayList<Type> args = new ArrayList<Type>();
        while (peek() != '>') {
            char c = peek();
            if (c == '*') {
                pos++;
                args.add(new WildcardTypeImpl(new Type[] {Object.class}, new Type[0]));
            } else if (c == '+') {
                pos++;
                args.add(new WildcardTypeImpl(new Type[] {fieldTypeSignature()}, new Type[0]));
            } else if (c == '-') {
                pos++;
                args.add(new WildcardTypeImpl(new Type[] {Object.class}, new Type[] {fieldTypeSignature()}));
            } else {
                args.add(fieldTypeSignature());
            }
        }
        pos++;
        if (args.isEmpty()) {
            throw error();
        }
        return args.toArray(new Type[args.size()]);
    }

    private Type typeVariableSignature() {
        expect('T');
        String name = identifier();
        expect(';');
        for (int i = 0; i < own.length; i++) {
            if (own[i].getName().equals(name)) {
                return own[i];
            }
        }
        TypeVariable<?> found = lookup(name, scope, declaresScope);
        if (found == null) {
            throw new TypeNotPresentException(name, null);
        }
        return found;
    }

    /** The type variable of that name declared by d or by what encloses d. */
    private static TypeVariable<?> lookup(String name, GenericDeclaration d, boolean skipOwn) {
        while (d != null) {
            if (!skipOwn) {
                TypeVariable<?>[] vars = d.getTypeParameters();
                for (int i = 0; i < vars.length; i++) {
                    if (vars[i].getName().equals(name)) {
                        return vars[i];
                    }
                }
            }
            skipOwn = false;
            d = enclosing(d);
        }
        return null;
    }

    private static GenericDeclaration enclosing(GenericDeclaration d) {
        if (d instanceof Method) {
            return ((Method) d).getDeclaringClass();
        }
        if (d instanceof Constructor) {
            return ((Constructor<?>) d).getDeclaringClass();
        }
        Class<?> c = (Class<?>) d;
        Method m = c.getEnclosingMethod();
        if (m != null) {
            return m;
        }
        Constructor<?> k = c.getEnclosingConstructor();
        if (k != null) {
            return k;
        }
        // A static nested class does not see its outer class's type variables, but a signature
        // that names one anyway is found, as javac only writes what is in scope.
        return c.getEnclosingClass();
    }

    private Class<?> load(String name) {
        ClassLoader loader = classOf(scope).getClassLoader();
        try {
            return Class.forName(name, false, loader);
        } catch (ClassNotFoundException e) {
            throw new TypeNotPresentException(name, e);
        } catch (NoClassDefFoundError e) {
            throw new TypeNotPresentException(name, e);
        }
    }

    private static Class<?> classOf(GenericDeclaration d) {
        if (d instanceof Class) {
            return (Class<?>) d;
        }
        if (d instanceof Method) {
            return ((Method) d).getDeclaringClass();
        }
        return ((Constructor<?>) d).getDeclaringClass();
    }
}
