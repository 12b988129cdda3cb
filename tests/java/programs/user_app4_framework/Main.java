import java.lang.annotation.*; import java.lang.reflect.*; import java.util.*; import java.util.stream.*; import java.beans.*; import java.io.*;
/** A small framework over reflection: injection by annotations, generic types, proxies, beans. */
public class Main {
 @Retention(RetentionPolicy.RUNTIME) @Target({ElementType.FIELD, ElementType.METHOD, ElementType.TYPE, ElementType.PARAMETER}) @interface Inject { String value() default ""; int priority() default 5; Class<?>[] types() default {}; }
 @Retention(RetentionPolicy.RUNTIME) @Inherited @interface Component { String name(); }
 @Retention(RetentionPolicy.RUNTIME) @Repeatable(Tags.class) @interface Tag { String value(); }
 @Retention(RetentionPolicy.RUNTIME) @interface Tags { Tag[] value(); }
 interface Repo<T, ID extends Comparable<ID>> { T find(ID id); List<T> all(); default int count() { return all().size(); } }
 @Component(name = "users") @Tag("a") @Tag("b") static class UserRepo implements Repo<String, Integer> { public String find(Integer id) { return "user" + id; } public List<String> all() { return Arrays.asList("u1", "u2"); } }
 static class SubRepo extends UserRepo {}
 static class Service { @Inject("users") private Repo<String, Integer> repo; @Inject(priority = 1, types = {String.class, int[].class}) protected Map<String, ? extends Number> cfg; public transient volatile int x;
   public <E extends Exception> String run(@Inject("p") int id, String... rest) throws E, IOException { return repo.find(id) + Arrays.toString(rest); } }
 public static class Bean { private String name; private int age; private boolean active; public String getName(){return name;} public void setName(String n){String o=name;name=n;pcs.firePropertyChange("name",o,n);} public int getAge(){return age;} public void setAge(int a){age=a;} public boolean isActive(){return active;} public void setActive(boolean b){active=b;}
   private final PropertyChangeSupport pcs = new PropertyChangeSupport(this); public void addPropertyChangeListener(PropertyChangeListener l){pcs.addPropertyChangeListener(l);} public void removePropertyChangeListener(PropertyChangeListener l){pcs.removePropertyChangeListener(l);} }
 public static void main(String[] args) throws Exception {
  Service s = new Service();
  for (Field f : sorted(Service.class.getDeclaredFields())) {
   System.out.println(Modifier.toString(f.getModifiers()) + " | " + f.getGenericType().getTypeName() + " | " + f.getName() + " | " + f.toGenericString());
   Inject in = f.getAnnotation(Inject.class);
   if (in != null) { System.out.println("  inject value=" + in.value() + " priority=" + in.priority() + " types=" + Arrays.toString(in.types()) + " annotationType=" + in.annotationType().getSimpleName());
     if (Repo.class.isAssignableFrom(f.getType())) { f.setAccessible(true); f.set(s, new UserRepo()); } }
  }
  Method run = Service.class.getMethod("run", int.class, String[].class);
  System.out.println(run.getName() + " varargs=" + run.isVarArgs() + " " + Arrays.toString(run.getGenericExceptionTypes()) + " " + Arrays.toString(run.getTypeParameters()));
  System.out.println(Arrays.deepToString(run.getParameterAnnotations()).replaceAll("@[\\w.$]*Inject", "@Inject").replaceAll("\\(.*?\\)", "()"));
  System.out.println(run.invoke(s, 7, new String[]{"x","y"}));
  try { run.invoke(s, "bad", null); } catch (IllegalArgumentException e) { System.out.println("IAE " + e.getMessage()); }
  try { Method m = Main.class.getDeclaredMethod("boom"); m.invoke(null); } catch (InvocationTargetException e) { System.out.println("ITE cause " + e.getCause()); }
  Type[] gi = UserRepo.class.getGenericInterfaces(); ParameterizedType pt = (ParameterizedType) gi[0];
  System.out.println(pt + " raw=" + pt.getRawType() + " args=" + Arrays.toString(pt.getActualTypeArguments()) + " owner=" + pt.getOwnerType());
  TypeVariable<?> id = Repo.class.getTypeParameters()[1]; System.out.println(id + " bounds " + Arrays.toString(id.getBounds()) + " decl " + id.getGenericDeclaration());
  System.out.println("component " + SubRepo.class.getAnnotation(Component.class).name() + " declared " + SubRepo.class.getDeclaredAnnotation(Component.class) + " tags " + UserRepo.class.getAnnotationsByType(Tag.class).length + " " + UserRepo.class.getAnnotation(Tags.class).value().length);
  Component c = UserRepo.class.getAnnotation(Component.class); Component c2 = UserRepo.class.getAnnotation(Component.class); System.out.println(c.equals(c2) + " " + (c.hashCode() == c2.hashCode()) + " " + c.annotationType().getSimpleName() + " " + c.name());
  List<String> ms = Arrays.stream(UserRepo.class.getMethods()).filter(m -> m.getDeclaringClass() != Object.class).map(m -> m.getName() + (m.isBridge() ? "[bridge]" : "") + (m.isDefault() ? "[default]" : "") + ":" + m.getReturnType().getSimpleName()).sorted().collect(Collectors.toList()); System.out.println(ms);
  // proxies
  Repo<String,Integer> proxy = (Repo<String,Integer>) Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[]{Repo.class}, (p, m, a) -> {
    if (m.isDefault()) return -1; if (m.getName().equals("toString")) return "Proxy!"; if (m.getName().equals("hashCode")) return 42; if (m.getName().equals("equals")) return p == a[0]; if (m.getName().equals("all")) return Collections.singletonList("p"); return "found " + a[0]; });
  System.out.println(proxy.find(3) + " " + proxy.all() + " " + proxy.count() + " " + proxy + " " + proxy.hashCode() + " " + proxy.equals(proxy) + " " + Proxy.isProxyClass(proxy.getClass()) + " " + Modifier.toString(proxy.getClass().getModifiers()));
  Runnable pub = (Runnable) Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[]{Runnable.class}, (p, m, a) -> null); System.out.println("public interfaces: " + Modifier.toString(pub.getClass().getModifiers()));
  Repo<String,Integer> thrower = (Repo<String,Integer>) Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[]{Repo.class}, (p, m, a) -> { throw new IOException("checked"); });
  try { thrower.all(); } catch (UndeclaredThrowableException e) { System.out.println("UTE " + e.getUndeclaredThrowable()); }
  // beans
  BeanInfo bi = Introspector.getBeanInfo(Bean.class, Object.class);
  for (PropertyDescriptor pd : bi.getPropertyDescriptors()) System.out.println("prop " + pd.getName() + " " + pd.getPropertyType().getSimpleName() + " r=" + (pd.getReadMethod() == null ? null : pd.getReadMethod().getName()) + " w=" + (pd.getWriteMethod() == null ? null : pd.getWriteMethod().getName()));
  Bean b = new Bean(); b.addPropertyChangeListener(ev -> System.out.println("changed " + ev.getPropertyName() + " " + ev.getOldValue() + " -> " + ev.getNewValue())); b.setName("ann"); b.setName("ann"); b.setName("bob");
  System.out.println(Introspector.decapitalize("URL") + " " + Introspector.decapitalize("Name"));
  // arrays & enums via reflection
  Object arr = Array.newInstance(int.class, 2, 3); System.out.println(arr.getClass().getName() + " " + arr.getClass().getSimpleName() + " " + arr.getClass().getCanonicalName() + " " + Array.getLength(Array.get(arr, 1)));
  System.out.println(Thread.State.class.isEnum() + " " + Arrays.toString(Thread.State.class.getEnumConstants()) + " " + Main.Inject.class.isAnnotation() + " " + Map.Entry.class.getName() + " " + Map.Entry.class.getSimpleName() + " " + Map.Entry.class.getCanonicalName() + " " + new Object(){}.getClass().getName() + " " + new Object(){}.getClass().isAnonymousClass());
  class Local {} System.out.println(Local.class.getName() + " " + Local.class.isLocalClass() + " " + Local.class.getEnclosingMethod().getName() + " " + Local.class.getSimpleName() + " " + Service.class.getEnclosingClass().getSimpleName() + " " + Arrays.toString(Main.class.getDeclaredClasses().length > 5 ? new int[]{1} : new int[0]));
  Constructor<Bean> ctor = Bean.class.getConstructor(); System.out.println(ctor + " " + ctor.newInstance().getAge());
  try { Service.class.getMethod("nope"); } catch (NoSuchMethodException e) { System.out.println("NSME " + e.getMessage()); }
  try { Service.class.getField("repo"); } catch (NoSuchFieldException e) { System.out.println("NSFE " + e.getMessage()); }
  Field fx = Service.class.getField("x"); fx.setInt(s, 5); System.out.println(fx.getInt(s) + " " + fx.get(s).getClass());
  try { fx.set(s, "str"); } catch (IllegalArgumentException e) { System.out.println("IAE " + e.getMessage()); }
  Field ff = Main.class.getDeclaredField("FINAL"); ff.setAccessible(true); try { ff.set(null, 3); } catch (IllegalAccessException e) { System.out.println("IAccE " + e.getMessage()); }
 }
 static final int FINAL = 1;
 static void boom() { throw new IllegalStateException("boom"); }
 static Field[] sorted(Field[] fs) { Arrays.sort(fs, Comparator.comparing(Field::getName)); return fs; }
}
